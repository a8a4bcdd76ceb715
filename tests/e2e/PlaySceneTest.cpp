// The real executable on the game scene: scripted journeys through level 1's tutorial to a win,
// the booster tutorials of levels 3 and 4, and the start of the largest level; the music that
// starts with the scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Process.h"

namespace e2e {
namespace {

class PlaySceneTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
 protected:
  std::string dir = MakeTempDir("orchard-play");
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_P(PlaySceneTest, ScriptPasses) {
  const auto& [level, script] = GetParam();
  auto r = RunProcess({GameBinary(), "--headless", "--seed", "1", "--scene", "Play", "--level",
                       level, "--data-dir", dir + "/data", "--script",
                       std::string(ORCHARD_SOURCE_DIR) + "/tests/e2e/scripts/" + script});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(PlaySceneTest, TheGameSceneStartsItsMusic) {
  std::string script = dir + "/open.txt";
  std::ofstream(script) << "waitfor GamePlayManager 30\nwait 0.2\n";
  auto r = RunProcess({GameBinary(), "--headless", "--seed", "1", "--scene", "Play", "--level", "6",
                       "--data-dir", dir + "/data", "--script", script, "--log"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE((r.out + r.err).find("random play "), std::string::npos) << r.out << r.err;
  EXPECT_EQ((r.out + r.err).find("Audio: no clip"), std::string::npos) << r.out << r.err;
}

INSTANTIATE_TEST_SUITE_P(Journeys, PlaySceneTest,
                         ::testing::Values(std::pair{"1", "level1_tutorial.txt"},
                                           std::pair{"3", "level3_suggest_tutorial.txt"},
                                           std::pair{"4", "level4_shuffle_tutorial.txt"},
                                           std::pair{"1000", "level1000_start.txt"}),
                         [](const auto& info) {
                           std::string script = info.param.second;
                           return script.substr(0, script.find('.'));
                         });

}  // namespace
}  // namespace e2e
