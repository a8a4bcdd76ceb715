// audiogen DIR: writes every sound of the game as DIR/audio/<name>.wav.
// audiogen --check DIR: measures the files in DIR/audio against the level limits, prints a table
// and exits 1 when any file breaks them.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tools/audiogen/Catalogue.h"
#include "tools/audiogen/Levels.h"
#include "tools/audiogen/Wav.h"

namespace {

// The name may hold a folder: "music/bg1" under "out" gives out/audio/music/bg1.wav.
std::string PathOf(const std::string& root, const std::string& name) {
  return root + "/audio/" + name + ".wav";
}

int Write(const std::string& root) {
  for (const auto& recipe : audiogen::Catalogue()) {
    const std::string path = PathOf(root, recipe.name);
    // WriteWav does not make folders, so they must exist before it opens the file.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    audiogen::WriteWav(path, audiogen::MakeSound(recipe));
  }
  return 0;
}

// Measures the files as written, so the rounding to 16 bits counts. The table goes to stdout and
// the faults to stderr. A file that cannot be read throws and ends the check at that point.
int Check(const std::string& root) {
  std::vector<audiogen::Measured> sounds;
  std::printf("%-18s %8s %10s %10s %10s %12s\n", "sound", "seconds", "peak dBFS", "RMS dBFS",
              "ends dBFS", "seam step");
  for (const auto& recipe : audiogen::Catalogue()) {
    auto level = audiogen::Measure(audiogen::ReadWav(PathOf(root, recipe.name)));
    std::printf("%-18s %8.2f %10.1f %10.1f %10.1f %12.5f\n", recipe.name.c_str(), level.seconds,
                level.peakDb, level.rmsDb, level.edgeDb, level.seamStep);
    // Collected for one call at the end, since the RMS spread needs all the effects together.
    sounds.push_back({recipe.name, recipe.loop, level});
  }
  const auto faults = audiogen::CheckLimits(sounds);
  for (const auto& fault : faults) std::fprintf(stderr, "audiogen: %s\n", fault.c_str());
  return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  try {
    // A lone "--check" is not taken as a directory; it falls through to the usage text and exit
    // code 2.
    if (argc == 2 && first != "--check") return Write(first);
    if (argc == 3 && first == "--check") return Check(argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "audiogen: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: audiogen DIR | audiogen --check DIR\n");
  return 2;
}
