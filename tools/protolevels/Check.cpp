/*
 * Reads the numbered level files of a folder and puts each through three stages: opening, parsing
 * with the rule check, then simulated play. A failed stage skips the later ones for that level.
 * The loop still goes on, so one call gathers the problems of every file.
 */
#include "tools/protolevels/Check.h"

#include <fstream>
#include <sstream>

#include "game/prototype/rules/PrototypeLevel.h"
#include "tools/protolevels/Playout.h"
#include "tools/protolevels/Shapes.h"

namespace protolevels {

std::vector<std::string> CheckLevelFiles(const std::string& dir) {
  std::vector<std::string> problems;
  for (int n = 1; n <= kLevelCount; ++n) {
    const std::string path = dir + "/Level" + std::to_string(n) + ".json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      problems.push_back(path + ": missing; write the levels with protolevels --write");
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
      game::prototype::PrototypeLevel level =
          game::prototype::ReadPrototypeLevel(nlohmann::json::parse(text.str()));
      std::vector<std::string> found = game::prototype::CheckPrototypeLevel(level, n);
      problems.insert(problems.end(), found.begin(), found.end());
      if (!found.empty()) continue;
      // Seeding with the level number repeats the same random numbers on each run. Of 200 deals,
      // 180 clears pass; 179 give 0.895, reported as 89%.
      double rate = ClearRate(level, 200, std::uint64_t(n));
      if (rate < kMinClearRate)
        problems.push_back("Level " + std::to_string(n) + ": a plain player clears only " +
                           std::to_string(int(rate * 100)) + "% of deals (at least " +
                           std::to_string(int(kMinClearRate * 100)) + "% wanted)");
    } catch (const std::exception& e) {  // bad JSON or a bad shape
      problems.push_back(path + ": " + e.what());
    }
  }
  return problems;
}

}  // namespace protolevels
