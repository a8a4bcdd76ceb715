// levelgen: writes the game's level files and checks them.
//
//   levelgen [--seed N] [--out DIR]   writes DIR/Level1.json … Level1000.json (default
//                                     assets/DM_Level), checks every file it wrote and prints
//                                     one line per level: family, tiles, layers, types, covering
//   levelgen --check DIR              only checks DIR/Level1.json … Level1000.json
//
// Exit status: 0 when every level is sound, 1 with one line per problem on stderr, 2 on a bad
// command line.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/levels/CoverGraph.h"
#include "game/levels/LevelFile.h"
#include "tools/levelgen/Generator.h"

namespace {

namespace levels = game::levels;

std::string LevelPath(const std::filesystem::path& dir, int level) {
  return (dir / ("Level" + std::to_string(level) + ".json")).string();
}

// The problems of one level file: its shape, its number and the format rules.
std::vector<std::string> CheckFile(const std::filesystem::path& dir, int level) {
  std::string path = LevelPath(dir, level);
  try {
    levels::LevelLayout layout = levels::LoadLevelFile(path);
    std::vector<std::string> problems = levels::CheckLevelLayout(layout, levels::kFloorLayerCount);
    if (layout.level != level)
      problems.push_back(path + ": holds level " + std::to_string(layout.level) +
                         "; a file LevelN.json holds level N");
    return problems;
  } catch (const levels::LevelFormatError& e) {
    return {e.what()};
  }
}

int CheckAll(const std::filesystem::path& dir) {
  int bad = 0;
  for (int level = 1; level <= levelgen::kLevelCount; ++level)
    for (const std::string& line : CheckFile(dir, level)) {
      std::cerr << line << "\n";
      ++bad;
    }
  if (bad > 0) return 1;
  std::cout << "levelgen: " << levelgen::kLevelCount << " level files in " << dir.string()
            << " are sound\n";
  return 0;
}

// One line about a level: how big it is and how much of it starts covered.
std::string Describe(const levels::LevelLayout& layout, std::string_view family) {
  std::size_t tiles = levels::BoardTilePlaces(layout).size();
  int open = levelgen::OpenTiles(layout);
  char text[160];
  std::snprintf(text, sizeof text, "Level %d: %s, %zu tiles, %zu layers, %zu types, %d%% open",
                layout.level, std::string(family).c_str(), tiles, layout.layers.size(),
                layout.items.size(), static_cast<int>(100 * open / tiles));
  return text;
}

int WriteAll(const std::filesystem::path& dir, std::uint64_t seed) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::cerr << "levelgen: cannot create " << dir.string() << ": " << error.message() << "\n";
    return 1;
  }
  for (int level = 1; level <= levelgen::kLevelCount; ++level) {
    levels::LevelLayout layout = levelgen::GenerateLevel(level, seed);
    std::string path = LevelPath(dir, level);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << levels::FormatLevelFile(layout);
    if (!out.flush()) {
      std::cerr << "levelgen: cannot write " << path << "\n";
      return 1;
    }
    std::string_view family =
        level == 1 ? "hand-written"
                   : levelgen::FamilyName(levelgen::PlanLevel(level, seed).shape.family);
    std::cout << Describe(layout, family) << "\n";
  }
  return CheckAll(dir);
}

int Usage(const std::string& problem) {
  std::cerr << "levelgen: " << problem
            << "\nusage: levelgen [--seed N] [--out DIR] | levelgen --check DIR\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::filesystem::path out = "assets/DM_Level";
  std::uint64_t seed = levelgen::kDefaultSeed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag != "--check" && flag != "--out" && flag != "--seed")
      return Usage("unknown argument " + flag);
    if (i + 1 >= args.size()) return Usage(flag + " needs a value");
    const std::string& value = args[++i];
    if (flag == "--check") {
      if (args.size() != 2) return Usage("--check takes a folder and nothing else");
      return CheckAll(value);
    }
    if (flag == "--out") {
      out = value;
    } else {
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || end != value.data() + value.size())
        return Usage("--seed needs a whole number, not " + value);
    }
  }
  try {
    return WriteAll(out, seed);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
