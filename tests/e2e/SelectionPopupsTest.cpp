// The real executable opens the level list and the settings from their developer scene: every
// field shows, a level chosen from the list plays, the fair-deals switch reaches the device's
// preferences, and the sign-out comes back at the first scene with a new guest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Process.h"

namespace e2e {
namespace {

class SelectionPopupsTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir("orchard-selection");
  std::string data = dir + "/data";
  void TearDown() override { std::filesystem::remove_all(dir); }

  ProcessResult Lab(const std::string& scriptPath) {
    return RunProcess({GameBinary(), "--headless", "--seed", "1", "--scene", "SelectionLab",
                       "--data-dir", data, "--script", scriptPath});
  }
  std::string UserId() {
    return nlohmann::json::parse(ReadFile(data + "/orbit-sdk/account.json")).value("userId", "");
  }
};

TEST_F(SelectionPopupsTest, EveryFieldShowsAndTheChosenLevelPlays) {
  auto r = Lab(std::string(ORCHARD_SOURCE_DIR) + "/tests/e2e/scripts/selection_popups.txt");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto prefs = nlohmann::json::parse(ReadFile(data + "/playerprefs.json"));
  EXPECT_EQ(prefs.value("FAIR_DEALS", 0), 1) << prefs.dump();
}

TEST_F(SelectionPopupsTest, SignOutStartsAgainWithANewGuest) {
  std::string path = dir + "/signout.txt";
  std::ofstream(path) << "waitfor btnSettings 30\n"
                         "tap btnSettings\n"
                         "wait 1.5\n"
                         "tap logout\n"
                         "waitfor GamePlayManager 30\n";
  std::ofstream(dir + "/first.txt") << "waitfor btnSettings 30\n";
  ASSERT_EQ(Lab(dir + "/first.txt").exitCode, 0);
  const std::string first = UserId();
  ASSERT_FALSE(first.empty());
  auto r = Lab(path);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(UserId(), first);
  EXPECT_FALSE(UserId().empty());
}

}  // namespace
}  // namespace e2e
