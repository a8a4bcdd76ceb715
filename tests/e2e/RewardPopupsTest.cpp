// The real executable on the game scene: the chest and reward popups opened through the
// controller by the scripting keys, every named field checked while they show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Process.h"

namespace e2e {
namespace {

class RewardPopupsTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir("orchard-rewards");
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(RewardPopupsTest, ChestAndRewardPopupsShowEveryField) {
  auto r = RunProcess({GameBinary(), "--headless", "--seed", "3", "--scene", "Play", "--level", "5",
                       "--data-dir", dir + "/data", "--script",
                       std::string(ORCHARD_SOURCE_DIR) + "/tests/e2e/scripts/reward_popups.txt"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
}  // namespace e2e
