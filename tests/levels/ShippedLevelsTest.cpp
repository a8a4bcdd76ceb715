/*
 * Checks the level files in the assets folder and the tool that generates and checks them. The
 * files go through the level reader, the layout check and the engine's tile map loader, then the
 * levelgen program is run on the folder and on a damaged copy. The last tests call the generator
 * directly for repeatable output and for the shape of the difficulty curve. The levelgen program
 * must be built before its tests run.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/tilemap/TilemapLoader.h"
#include "game/levels/LevelFile.h"
#include "tools/levelgen/Generator.h"

namespace game::levels {
namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(ORCHARD_SOURCE_DIR) / "assets/DM_Level";
const std::string kLevelgen = ORCHARD_BINARY_DIR "/tools/levelgen/levelgen";

fs::path LevelFile(const fs::path& dir, int level) {
  return dir / ("Level" + std::to_string(level) + ".json");
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ShippedLevels, EveryFileReadsPassesTheCheckAndSuitsTheTileMapLoader) {
  for (int level = 1; level <= levelgen::kLevelCount; ++level) {
    fs::path path = LevelFile(kShipped, level);
    LevelLayout layout;
    try {
      layout = LoadLevelFile(path.string());
    } catch (const LevelFormatError& e) {
      // A file that fails to read is reported and skipped, so one bad level does not hide problems
      // in later ones.
      ADD_FAILURE() << e.what();
      continue;
    }
    EXPECT_EQ(layout.level, level) << path;
    for (const std::string& problem : CheckLevelLayout(layout, kFloorLayerCount))
      ADD_FAILURE() << problem;

    // The same text goes through a second, separate parser. Layer and cell counts must agree, and
    // the layer count is asserted first because the loop indexes both lists.
    auto maps = engine::TilemapLoader::Parse(nlohmann::json::parse(ReadText(path)));
    ASSERT_EQ(maps.size(), layout.layers.size()) << path;
    for (std::size_t i = 0; i < maps.size(); ++i)
      ASSERT_EQ(maps[i].cells.size(), layout.layers[i].cells.size()) << path << " layer " << i;
  }
}

TEST(ShippedLevels, Level1IsTheHandWrittenOneWithItsMeasurement) {
  LevelLayout shipped = LoadLevelFile(LevelFile(kShipped, 1).string());
  EXPECT_TRUE(shipped.stats);
  // The hand-written layout has no measurement, so the stats are dropped before the two are
  // compared whole.
  shipped.stats.reset();
  EXPECT_EQ(shipped, levelgen::FirstLevel());
}

int RunCommand(const std::string& command) {
  // system returns a wait status, not the exit code. A command ended by a signal has no exit code
  // and gives -1, which matches neither 0 nor 1 expected by the callers.
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ShippedLevels, LevelgenCheckPassesTheShippedFolder) {
  EXPECT_EQ(RunCommand(kLevelgen + " --check " + kShipped.string() + " > /dev/null"), 0);
}

TEST(ShippedLevels, LevelgenCheckFailsWithOneLinePerProblem) {
  // A folder of this process's own, holding the level files alone: runs side by side, and a
  // level being rewritten meanwhile, never meet.
  fs::path dir = fs::path(ORCHARD_BINARY_DIR) / ("levelgen-check-test-" + std::to_string(getpid()));
  // Process ids are reused, so a folder left by an aborted earlier run may bear this name.
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (int level = 1; level <= levelgen::kLevelCount; ++level)
    fs::copy_file(LevelFile(kShipped, level), LevelFile(dir, level));
  LevelLayout five = LoadLevelFile(LevelFile(dir, 5).string());
  five.layers[0].cells.pop_back();  // the count is no longer a multiple of 3
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // levelgen reads it.
  std::ofstream(LevelFile(dir, 5)) << FormatLevelFile(five);
  // Level7.json now holds level 8's content, which breaks the match between file name and level
  // number.
  fs::copy_file(LevelFile(dir, 8), LevelFile(dir, 7), fs::copy_options::overwrite_existing);
  fs::remove(LevelFile(dir, 9));

  fs::path errors = dir / "errors.txt";
  EXPECT_EQ(RunCommand(kLevelgen + " --check " + dir.string() + " 2> " + errors.string()), 1);
  std::istringstream lines(ReadText(errors));
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  // Three damaged files give three lines in level order, and the untouched files add none.
  ASSERT_EQ(got.size(), 3u) << ReadText(errors);
  EXPECT_NE(got[0].find("Level 5: "), std::string::npos) << got[0];
  EXPECT_NE(got[0].find("multiple of 3"), std::string::npos) << got[0];
  EXPECT_NE(got[1].find("Level7.json: holds level 8"), std::string::npos) << got[1];
  EXPECT_NE(got[2].find("Level9.json: cannot be read"), std::string::npos) << got[2];
  fs::remove_all(dir);
}

TEST(Levelgen, SameSeedSameLevelsAndADifferentSeedOthers) {
  for (int level : {2, 37, 500, 1000}) {
    std::string once = FormatLevelFile(levelgen::GenerateLevel(level, levelgen::kDefaultSeed));
    EXPECT_EQ(FormatLevelFile(levelgen::GenerateLevel(level, levelgen::kDefaultSeed)), once);
    EXPECT_NE(FormatLevelFile(levelgen::GenerateLevel(level, 7)), once) << level;
  }
}

TEST(Levelgen, DifficultyGrowsWithATenthLevelStepAndABreatherAfterIt) {
  auto plan = [](int level) { return levelgen::PlanLevel(level, levelgen::kDefaultSeed); };
  // Level 10 must be harder than 9, and level 11 easier than 9, not merely easier than 10. The
  // loop stops short of the last level because it looks one level ahead.
  for (int level = 10; level < levelgen::kLevelCount; level += 10) {
    EXPECT_GT(plan(level).difficulty, plan(level - 1).difficulty) << level;
    EXPECT_LT(plan(level + 1).difficulty, plan(level - 1).difficulty) << level;
  }
  for (int level = 3; level <= levelgen::kLevelCount; ++level) {
    // The step, the breather and the level after it are left out, so the steady climb is checked
    // on 3 to 9, 13 to 19 and so on, where equal neighbours are allowed.
    if (level % 10 == 0 || level % 10 == 1 || level % 10 == 2) continue;
    EXPECT_GE(plan(level).difficulty, plan(level - 1).difficulty) << level;
    EXPECT_GE(plan(level).tiles, plan(level - 1).tiles) << level;
    EXPECT_GE(plan(level).types, plan(level - 1).types) << level;
  }
  EXPECT_EQ(plan(1000).types, 20);
  EXPECT_LT(plan(1000).tiles, 800);
}

}  // namespace
}  // namespace game::levels
