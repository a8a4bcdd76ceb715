// The real executable played by its bot: single-level runs that win and print one line, a
// returning profile started at the menu, a scene without a board, and the flags that only act
// with the bot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

#include "Process.h"

namespace e2e {
namespace {

class AutoplayTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir("orchard-autoplay");
  void TearDown() override { std::filesystem::remove_all(dir); }

  ProcessResult Game(std::vector<std::string> args) {
    args.insert(args.begin(), GameBinary());
    args.insert(args.end(), {"--headless", "--data-dir", dir + "/data"});
    return RunProcess(args);
  }
};

TEST_F(AutoplayTest, EachOfTheFirstLevelsIsWonWithOneLine) {
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    // A fresh profile each time, so that every level's own tutorial is due.
    std::filesystem::remove_all(dir + "/data");
    auto r = Game({"--seed", "1", "--scene", "Play", "--level", std::to_string(level), "--autoplay",
                   "--levels", "1"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::regex line("\\{\"level\":" + std::to_string(level) +
                          ",\"result\":\"won\",\"taps\":[1-9][0-9]*,\"stars\":[0-3],"
                          "\"seconds\":[0-9]+\\.[0-9]\\}\n");
    EXPECT_TRUE(std::regex_match(r.out, line)) << r.out;
  }
}

TEST_F(AutoplayTest, AReturningProfileIsPlayedOnFromTheMenu) {
  // The first start opens level 1 itself; every later start opens the menu, where the bot has
  // to press Play before there is a board.
  auto first = Game({"--seed", "1", "--autoplay", "--levels", "1"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_NE(first.out.find("{\"level\":1,\"result\":\"won\""), std::string::npos) << first.out;
  auto again = Game({"--seed", "1", "--autoplay", "--levels", "1"});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.out.rfind("{\"level\":2,\"result\":\"won\"", 0), 0u) << again.out;
}

TEST_F(AutoplayTest, ASceneWithoutABoardEndsInOneLineAndStatusOne) {
  auto r = Game({"--scene", "EngineDemo", "--autoplay"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("no game board in scene 'EngineDemo'"), std::string::npos) << r.err;
}

TEST_F(AutoplayTest, FlagsOfTheBotAreRefusedWithoutIt) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {{"--boosters"}, "--boosters only acts with --autoplay"},
           {{"--levels", "2"}, "--levels only acts with --autoplay"},
           {{"--autoplay", "--levels", "0"}, "--levels needs a positive whole number"}}) {
    SCOPED_TRACE(c.message);
    auto r = Game(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace e2e
