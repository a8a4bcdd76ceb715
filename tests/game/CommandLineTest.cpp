/*
 * Checks the command line parser through its two outcomes: ParseCommandLine returns a variant that
 * holds either a CommandLine with the values read or a CommandLineError with a message. Accepted
 * input goes through Parse, which unwraps the first kind. Rejected input sits in a table that
 * pairs each argument list with the text its message must begin with.
 */
#include <gtest/gtest.h>

#include "game/cli/CommandLine.h"

namespace game {
namespace {

// The streamed message is evaluated only when the check fails, so std::get<CommandLineError> is
// not reached for accepted input. EXPECT_TRUE does not stop the function: after a failure the last
// std::get throws std::bad_variant_access, which ends the calling test.
CommandLine Parse(std::vector<std::string> args) {
  auto result = ParseCommandLine(args);
  EXPECT_TRUE(std::holds_alternative<CommandLine>(result))
      << std::get<CommandLineError>(result).message;
  return std::get<CommandLine>(result);
}

TEST(CommandLineTest, ReadsEveryFlag) {
  // --headless, --log and --fps take no value and stand right before another flag, so a parser
  // that swallowed the next argument would lose --frames or --size.
  CommandLine cl = Parse(
      {"--headless", "--frames", "120",    "--seconds", "2.5",     "--screenshot", "out.png",
       "--data-dir", "/tmp/d",   "--seed", "7",         "--scene", "EngineDemo",   "--level",
       "12",         "--script", "s.txt",  "--log",     "--fps",   "--size",       "1080x1920"});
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

TEST(CommandLineTest, AcceptsTheEdgesOfEachRange) {
  // Both ends of each range are inclusive, except that 0 seconds is refused; 0.001 therefore
  // stands for the low end.
  CommandLine low = Parse({"--level", "1", "--size", "64x64", "--seconds", "0.001"});
  EXPECT_EQ(low.level, 1);
  EXPECT_EQ(low.width, 64);
  CommandLine high = Parse({"--level", "1000", "--size", "8192x8192", "--seconds", "86400"});
  EXPECT_EQ(high.level, 1000);
  EXPECT_EQ(high.height, 8192);
  EXPECT_DOUBLE_EQ(*high.seconds, 86400);
}

TEST(CommandLineTest, BadFlagsAndValuesSayWhatIsWrongInOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string startsWith;
  };
  const std::string seconds = "--seconds needs a number of seconds above 0 and at most 86400";
  const std::string size = "--size needs WIDTHxHEIGHT with each side from 64 to 8192";
  const std::string level = "--level needs a level from 1 to 1000";
  // Some rows rule out a shortcut: "12x" begins with a valid number, 540x8193 has one good side,
  // and 1e308 is finite, so refusing infinity alone would let it through.
  for (const Case& c :
       std::vector<Case>{{{"--bogus"}, "unknown option '--bogus'"},
                         {{"--frames"}, "--frames needs a value"},
                         {{"--script", ""}, "--script needs a value"},
                         {{"--frames", "0"}, "--frames needs a positive whole number"},
                         {{"--frames", "12x"}, "--frames needs a positive whole number"},
                         {{"--seconds", "-1"}, seconds},
                         {{"--seconds", "0"}, seconds},
                         {{"--seconds", "inf"}, seconds + " (one day), not 'inf'"},
                         {{"--seconds", "nan"}, seconds},
                         {{"--seconds", "1e308"}, seconds},
                         {{"--seconds", "86401"}, seconds},
                         {{"--seed", "-3"}, "--seed needs a non-negative"},
                         {{"--size", "540"}, size},
                         {{"--size", "10x10"}, size},
                         {{"--size", "16384x16384"}, size + ", such as 540x960, not '16384x16384'"},
                         {{"--size", "540x8193"}, size},
                         {{"--level", "abc"}, level},
                         {{"--level", "0"}, level},
                         {{"--level", "1001"}, level},
                         {{"--level", "99999"}, level + ", not '99999'"}}) {
    auto result = ParseCommandLine(c.args);
    // ASSERT ends the test here, as std::get on the next line would throw for an accepted row.
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(result)) << c.args[0];
    const std::string& message = std::get<CommandLineError>(result).message;
    // rfind with position 0 can match only at the very start, so 0 means "starts with" and
    // anything else gives npos.
    EXPECT_EQ(message.rfind(c.startsWith, 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace game
