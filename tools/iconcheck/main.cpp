// iconcheck: proves that the fruit pictures can be told apart without colour. Each picture is
// rendered in greyscale at 52 px, blurred slightly, shifted by one pixel (each way) and matched
// by nearest neighbour among the 20 clean greyscale pictures. Prints every match and the
// smallest margin; exits 0 only when every picture matches itself.
//
//   iconcheck [--preview FILE]   also writes a 540 × 960 picture of the art in use

#include <cstdio>
#include <exception>
#include <string>

#include "engine/app/HeadlessApp.h"
#include "game/art/FruitIconCheck.h"
#include "game/art/GameArt.h"
#include "game/art/ItemArt.h"
#include "tools/iconcheck/ArtPreview.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: iconcheck [--preview FILE.png]\n");
  return 2;
}

std::string Name(int index) { return "fruits/" + std::to_string(index + 1); }

}  // namespace

int main(int argc, char** argv) {
  std::string preview;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--preview" && i + 1 < argc)
      preview = argv[++i];
    else
      return Usage();
  }
  try {
    engine::HeadlessApp app;
    game::art::RegisterGameArt();
    const auto icons = game::art::FruitIconsInGrey();
    const auto matches = game::art::MatchIcons(icons);
    for (std::size_t i = 0; i < matches.size(); ++i) {
      const auto& m = matches[i];
      const int item = static_cast<int>(i) + 1;
      std::printf("%-9s %s  -> %-9s  self %.4f  nearest other %-9s %.4f%s\n",
                  Name(static_cast<int>(i)).c_str(),
                  std::string(game::art::FruitGlyph(item)).c_str(), Name(m.matched).c_str(), m.own,
                  Name(m.rival).c_str(), m.rivalDistance,
                  m.matched == static_cast<int>(i) ? "" : "   MISMATCH");
    }
    const auto summary = game::art::Summarise(matches);
    const auto& worst = matches[static_cast<std::size_t>(summary.closest)];
    std::printf("closest pair: %s and %s, margin %.4f (self %.4f, other %.4f, ratio %.2f)\n",
                Name(summary.closest).c_str(), Name(worst.rival).c_str(), worst.margin(), worst.own,
                worst.rivalDistance, worst.rivalDistance / worst.own);
    std::printf("%d of %zu fruit pictures match themselves\n", summary.matchedCount,
                matches.size());
    if (!preview.empty()) tools::WriteArtPreview(app, preview);
    return summary.allMatch(matches.size()) ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "iconcheck: %s\n", e.what());
    return 1;
  }
}
