// The real executable through the services session against our Java SDK: a new data folder
// signs in a guest bound to its own save file, a level start reaches the telemetry, and the
// ServicesLab scene's purchase and gift code are paid once each; a corrupt save stops the
// sign-in and is left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Process.h"

namespace e2e {
namespace {

class ServicesLabTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir("orchard-services");
  std::string data = dir + "/data";
  void TearDown() override { std::filesystem::remove_all(dir); }

  ProcessResult Game(const std::string& scene, const std::string& script) {
    std::string path = dir + "/script.txt";
    std::ofstream(path) << script;
    return GameWithScript(scene, path);
  }
  ProcessResult GameWithScript(const std::string& scene, const std::string& path) {
    return RunProcess({GameBinary(), "--headless", "--seed", "1", "--log", "--scene", scene,
                       "--data-dir", data, "--script", path});
  }
  // Level 1's tutorial to a win: the first commit of a new account's save.
  ProcessResult WinLevel1() {
    return GameWithScript(
        "Play", std::string(ORCHARD_SOURCE_DIR) + "/tests/e2e/scripts/level1_tutorial.txt");
  }
  // The one save file of the data folder.
  std::string SavePath() {
    std::vector<std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(data + "/profiles"))
      saves.push_back(entry.path().string());
    EXPECT_EQ(saves.size(), 1u);
    return saves.empty() ? "" : saves.front();
  }
  nlohmann::json Save() { return nlohmann::json::parse(ReadFile(SavePath())); }
};

TEST_F(ServicesLabTest, GameSceneSignsInANewGuestBoundToItsOwnSaveAndReportsTheLevelStart) {
  auto r = WinLevel1();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto account = nlohmann::json::parse(ReadFile(data + "/orbit-sdk/account.json"));
  std::string userId = account.value("userId", "");
  ASSERT_FALSE(userId.empty()) << account.dump();
  nlohmann::json save = Save();
  EXPECT_EQ(std::filesystem::path(SavePath()).filename().string(),
            save["owner"].get<std::string>() + ".json");
  EXPECT_EQ(save["progress"]["tut_1"], 1) << save.dump();
  EXPECT_NE(ReadFile(data + "/orbit-sdk/telemetry.jsonl")
                .find(R"({"name":"level_start","properties":{"level":1}})"),
            std::string::npos);
}

TEST_F(ServicesLabTest, APurchaseAddsTheOrderedCoinsOnceAlsoAcrossARestart) {
  auto r = Game("ServicesLab",
                "waitfor btnBuy_coins_300 30\nexpect-text txtStatus \"ready\"\n"
                "tap btnBuy_coins_300\nwait 4\n"
                "expect-text txtNotice \"notice: Payment successful\"\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json save = Save();
  ASSERT_EQ(save["orders"].size(), 1u) << save.dump();
  int ordered = save["orders"].begin().value()["coins"].get<int>();
  EXPECT_EQ(save["progress"]["coin"], 100 + ordered) << save.dump();
  EXPECT_EQ(save["handled"].size(), 1u) << save.dump();

  // The next start shows the saved coins without a gain notice, and whatever the SDK delivers
  // again at ready is not paid twice.
  auto again = Game("ServicesLab",
                    "waitfor btnBuy_coins_300 30\nwait 2\nexpect-text txtNotice \"notice: -\"\n"
                    "expect-text txtCoins \"coins: " +
                        std::to_string(100 + ordered) + "\"\n");
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(Save()["progress"]["coin"], 100 + ordered);
}

TEST_F(ServicesLabTest, AGiftCodePaysOnceAndASecondRedemptionIsRefused) {
  auto r = Game("ServicesLab",
                "waitfor btnRedeem 30\ntap inputCode\ntype ORCHARD100\n"
                "tap btnRedeem\nwait 4\nexpect-text txtNotice \"notice: Redeemed successfully\"\n"
                "expect-text txtCoins \"coins: 200\"\n"
                "tap btnRedeem\nwait 4\n"
                "expect-text txtNotice \"notice: You have already used this gift code\"\n"
                "expect-text txtCoins \"coins: 200\"\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Save()["progress"]["coin"], 200);
}

// The failure overlay's buttons, at their place on a 540x960 screen: Retry binds again (and
// fails again), Quit ends the run before the script's last line, which would fail.
TEST_F(ServicesLabTest, ACorruptSaveShowsTheFailureOverlayAndStaysByteIdentical) {
  ASSERT_EQ(WinLevel1().exitCode, 0);
  std::string save = SavePath();
  const std::string corrupt = "{\"schemaVersion\":1,\"owner\":";
  std::ofstream(save, std::ios::trunc) << corrupt;
  auto r = Game("Play",
                "wait 3\nexpect-active txtLoading\ntapat 270 419\nwait 1\n"
                "expect-active txtLoading\ntapat 270 452\nwait 30\nexpect-active quitDidNotQuit\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("the saved game could not be loaded"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(save), corrupt);
}

// Signing out restarts in process at the first scene, whose loading scene signs a player in
// again and opens level 1 for the new guest.
TEST_F(ServicesLabTest, SigningOutRestartsAtTheFirstSceneThroughTheLoadingScene) {
  auto r = Game("ServicesLab",
                "waitfor btnLogout 30\ntap btnLogout\nwaitfor LoadSceneManager 10\n"
                "waitfor GamePlayManager 30\nwait 1\nexpect-text txtLevel \"Level: 1\"\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
}  // namespace e2e
