#include <gtest/gtest.h>

#include "engine/automation/Script.h"

namespace engine {
namespace {

TEST(ScriptTest, ParsesEveryCommand) {
  auto result = ParseScript(
      "# journey\n"
      "wait 0.5\n"
      "waitfor Canvas/btnPlay 3\n"
      "waitfor \"Level Grid\"\n"
      "tap btnPlay\n"
      "tapat 270 480\n"
      "drag 270 800 270 300 0.5\n"
      "key escape\n"
      "type GIFT 2024\n"
      "screenshot out.png\n"
      "expect-active losePopup\n"
      "expect-inactive winPopup\n"
      "expect-text txtLevel Level 12\n"
      "quit\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(result))
      << std::get<ScriptError>(result).message;
  const auto& c = std::get<std::vector<ScriptCommand>>(result);
  ASSERT_EQ(c.size(), 13u);
  EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_DOUBLE_EQ(c[0].number, 0.5);
  EXPECT_EQ(c[1].name, "Canvas/btnPlay");
  EXPECT_DOUBLE_EQ(c[1].number, 3);
  EXPECT_EQ(c[2].name, "Level Grid");
  EXPECT_DOUBLE_EQ(c[2].number, 10) << "default timeout";
  EXPECT_DOUBLE_EQ(c[4].number2, 480);
  EXPECT_EQ(c[5].kind, ScriptCommand::Kind::Drag);
  EXPECT_DOUBLE_EQ(c[5].y2, 300);
  EXPECT_DOUBLE_EQ(c[5].seconds, 0.5);
  EXPECT_EQ(c[7].text, "GIFT 2024");
  EXPECT_EQ(c[11].name, "txtLevel");
  EXPECT_EQ(c[11].text, "Level 12");
  EXPECT_EQ(c[12].kind, ScriptCommand::Kind::Quit);
}

TEST(ScriptTest, ProblemsNameTheLine) {
  for (const char* bad : {"jump 3", "wait", "wait -1", "tap", "tapat 10", "drag 1 2 3", "waitfor x soon", "quit now"}) {
    auto result = ParseScript(std::string("# first\n") + bad + "\n");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << bad;
    EXPECT_EQ(std::get<ScriptError>(result).message.rfind("line 2: ", 0), 0u)
        << std::get<ScriptError>(result).message;
  }
}

}  // namespace
}  // namespace engine
