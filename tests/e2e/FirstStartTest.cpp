// The real executable started as a player starts it, with no scene named: a new player goes
// from the first scene through the loading scene into level 1, a returning one into the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "Process.h"

namespace e2e {
namespace {

class FirstStartTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir("orchard-first-start");
  void TearDown() override { std::filesystem::remove_all(dir); }

  ProcessResult Game(std::vector<std::string> args) {
    args.insert(args.begin(), GameBinary());
    args.insert(args.end(), {"--headless", "--seed", "1", "--data-dir", dir + "/data"});
    return RunProcess(args);
  }
  static std::string Script(const char* name) {
    return std::string(ORCHARD_SOURCE_DIR) + "/tests/e2e/scripts/" + name;
  }
};

TEST_F(FirstStartTest, ANewPlayerGoesThroughTheLoadingSceneIntoLevelOne) {
  auto r = Game({"--script", Script("first_start.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(FirstStartTest, TheBotPlaysLevelOneFromTheFirstSceneAndTheNextStartOpensTheMenu) {
  auto r = Game({"--autoplay", "--levels", "1"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::regex_search(r.out, std::regex("\\{\"level\":1,\"result\":\"won\""))) << r.out;
  r = Game({"--script", Script("menu_start.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
}  // namespace e2e
