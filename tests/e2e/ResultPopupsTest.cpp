// The real executable going on through the result popups: the bot wins levels through the win
// popup's next button and the save file keeps the coins of the stars won; a script pauses the
// bot's game, checks the pause popup and lets it win and go on; another checks the lose
// popup's fields as the bot loses and says "no thanks".
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "Process.h"

namespace e2e {
namespace {

constexpr int kStartCoins = 100;

int WinCoins(int stars) { return stars == 1 ? 2 : stars == 2 ? 3 : stars == 3 ? 5 : 0; }

class ResultPopupsTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir("orchard-result");
  std::string data = dir + "/data";
  void TearDown() override { std::filesystem::remove_all(dir); }

  ProcessResult Game(std::vector<std::string> args) {
    args.insert(args.begin(), GameBinary());
    args.insert(args.end(), {"--headless", "--data-dir", data});
    return RunProcess(args);
  }
  nlohmann::json Progress() {
    std::vector<std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(data + "/profiles"))
      saves.push_back(entry.path().string());
    EXPECT_EQ(saves.size(), 1u);
    return saves.empty() ? nlohmann::json::object()
                         : nlohmann::json::parse(ReadFile(saves.front()))["progress"];
  }
  // The coins that `levels` won levels from `first` on grant, one JSON line each in `out`.
  static int CoinsOfWins(const std::string& out, int first, int levels) {
    const std::regex line(
        R"(\{"level":(\d+),"result":"won","taps":\d+,"stars":([0-3]),"seconds":[0-9.]+\})");
    int coins = 0, count = 0;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator();
         ++it) {
      EXPECT_EQ(std::stoi((*it)[1]), first + count) << out;
      coins += WinCoins(std::stoi((*it)[2]));
      ++count;
    }
    EXPECT_EQ(count, levels) << out;
    return coins;
  }
};

TEST_F(ResultPopupsTest, TheBotWinsFiveLevelsThroughTheNextButtonAndTheCoinsAreSaved) {
  auto r = Game({"--seed", "3", "--scene", "Play", "--level", "1", "--autoplay", "--levels", "5"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const int coins = CoinsOfWins(r.out, 1, 5);
  const nlohmann::json progress = Progress();
  EXPECT_EQ(progress["CURR_LEVEL"], 6);
  EXPECT_EQ(progress["coin"], kStartCoins + coins) << "every win's coins, the last one's too";
  EXPECT_GT(coins, 0);
}

TEST_F(ResultPopupsTest, AScriptPausesTheBotsLevelAndTheBotWinsAndGoesOn) {
  auto r = Game({"--seed", "1", "--scene", "Play", "--level", "5", "--autoplay", "--script",
                 std::string(ORCHARD_SOURCE_DIR) + "/tests/e2e/scripts/level5_pause_journey.txt"});
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  const int coins = CoinsOfWins(r.out, 5, 1);
  const nlohmann::json progress = Progress();
  EXPECT_EQ(progress["CURR_LEVEL"], 6);
  EXPECT_EQ(progress["coin"], kStartCoins + coins) << "the next button granted the win's coins";
}

// Level 959 is one of the hardest: with seed 5 it beats the bot twice even with its boosters,
// with seed 1 once without them (picked on the tuned levels: retuning it may need a new pick).
constexpr const char* kLosingLevel = "959";

TEST_F(ResultPopupsTest, WithBoostersTheBotPaysTheContinueOnceThenRestarts) {
  // The first loss is continued with the new profile's 100 coins, the second ends the level and
  // the bot restarts it; without coins the next loss is final.
  auto r = Game({"--seed", "5", "--scene", "Play", "--level", kLosingLevel, "--autoplay",
                 "--boosters", "--levels", "2"});
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  const std::regex lost(R"(\{"level":959,"result":"lost",[^\n]*\}\n)");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(r.out.begin(), r.out.end(), lost), std::sregex_iterator()),
      2)
      << r.out;
  EXPECT_EQ(Progress()["coin"], 0) << "one continue paid";
}

TEST_F(ResultPopupsTest, TheLosePopupShowsEveryFieldOfBothPanelsToTheBot) {
  auto r = Game({"--seed", "1", "--scene", "Play", "--level", kLosingLevel, "--autoplay",
                 "--levels", "2", "--script",
                 std::string(ORCHARD_SOURCE_DIR) + "/tests/e2e/scripts/lose_popup_fields.txt"});
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  EXPECT_NE(r.out.find(R"({"level":959,"result":"lost")"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace e2e
