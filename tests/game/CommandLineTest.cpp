#include <gtest/gtest.h>

#include "game/cli/CommandLine.h"

namespace game {
namespace {

CommandLine Parse(std::vector<std::string> args) {
  auto result = ParseCommandLine(args);
  EXPECT_TRUE(std::holds_alternative<CommandLine>(result))
      << std::get<CommandLineError>(result).message;
  return std::get<CommandLine>(result);
}

TEST(CommandLineTest, ReadsEveryFlag) {
  CommandLine cl = Parse({"--headless", "--frames", "120", "--seconds", "2.5", "--screenshot", "out.png",
                          "--data-dir", "/tmp/d", "--seed", "7", "--scene", "EngineDemo", "--level",
                          "12", "--script", "s.txt", "--log", "--fps", "--size", "1080x1920"});
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.frames, 120);
  EXPECT_DOUBLE_EQ(*cl.seconds, 2.5);
  EXPECT_EQ(cl.screenshot, "out.png");
  EXPECT_EQ(cl.dataDir, "/tmp/d");
  EXPECT_EQ(cl.seed, 7u);
  EXPECT_EQ(cl.scene, "EngineDemo");
  EXPECT_EQ(cl.level, 12);
  EXPECT_EQ(cl.script, "s.txt");
  EXPECT_TRUE(cl.log && cl.fps);
  EXPECT_EQ(cl.width, 1080);
  EXPECT_EQ(cl.height, 1920);
}

TEST(CommandLineTest, BadFlagsAndValuesSayWhatIsWrongInOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  for (const Case& c : std::vector<Case>{{{"--bogus"}, "unknown option '--bogus'"},
                                         {{"--frames"}, "--frames needs a value"},
                                         {{"--frames", "0"}, "positive whole number"},
                                         {{"--frames", "12x"}, "'12x'"},
                                         {{"--seconds", "-1"}, "positive number"},
                                         {{"--seed", "-3"}, "non-negative"},
                                         {{"--size", "540"}, "WIDTHxHEIGHT"},
                                         {{"--size", "10x10"}, "WIDTHxHEIGHT"},
                                         {{"--level", "abc"}, "--level"}}) {
    auto result = ParseCommandLine(c.args);
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(result)) << c.args[0];
    const std::string& message = std::get<CommandLineError>(result).message;
    EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace game
