/*
 * Pins down what ParseScript makes of a script's text, with no scene or engine running. The result
 * is a variant: either the whole list of commands, or one ScriptError with a line and a message,
 * so each test checks which it holds before reading it. The remaining tests cover the helpers for
 * key names, for printing numbers and for quoting raw bytes in readable form.
 */
#include <gtest/gtest.h>

#include "engine/automation/Script.h"
#include "engine/automation/ScriptKeys.h"

namespace engine {
namespace {

// One script of 17 lines: a comment behind a byte order mark, then 16 commands. The checks below
// index the commands in script order, counting from 0.
TEST(ScriptTest, ParsesEveryCommand) {
  auto result = ParseScript(
      "\xEF\xBB\xBF# journey, saved with a byte order mark\n"
      "wait 0.5\n"
      "waitfor Canvas/btnPlay 3\n"
      "waitfor \"Level Grid\"\n"
      "tap btnPlay\n"
      "tapat 270 480\n"
      "drag 270 800 270 300 0.5\n"
      "key Escape\n"
      "type GIFT 2024\n"
      "screenshot out.png\n"
      "expect-active losePopup\n"
      "expect-inactive winPopup\n"
      "expect-text txtLevel Level 12\n"
      "list\n"
      "list Canvas/btnPlay\n"
      "key \"left ctrl\"\n"
      "quit\n");
  // The message after << is evaluated only when the check fails, and then the variant does hold a
  // ScriptError.
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(result))
      << std::get<ScriptError>(result).message;
  const auto& c = std::get<std::vector<ScriptCommand>>(result);
  ASSERT_EQ(c.size(), 16u);
  EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_DOUBLE_EQ(c[0].number, 0.5);
  EXPECT_EQ(c[1].name, "Canvas/btnPlay");
  EXPECT_DOUBLE_EQ(c[1].number, 3);
  EXPECT_EQ(c[2].name, "Level Grid");
  EXPECT_DOUBLE_EQ(c[2].number, 10) << "default timeout";
  // tapat keeps its Y in number2, while drag has y2 for its end point and seconds for its
  // duration.
  EXPECT_DOUBLE_EQ(c[4].number2, 480);
  EXPECT_EQ(c[5].kind, ScriptCommand::Kind::Drag);
  EXPECT_DOUBLE_EQ(c[5].y2, 300);
  EXPECT_DOUBLE_EQ(c[5].seconds, 0.5);
  EXPECT_EQ(c[6].name, "escape") << "key names in any case, sent as the back end names them";
  // type takes the rest of the line, spaces included, where tap would refuse a second word.
  EXPECT_EQ(c[7].text, "GIFT 2024");
  EXPECT_EQ(c[11].name, "txtLevel");
  // The first word is the object's name and all that follows is the expected text.
  EXPECT_EQ(c[11].text, "Level 12");
  EXPECT_EQ(c[12].kind, ScriptCommand::Kind::List);
  // Without an argument the name stays empty, which lists every active object.
  EXPECT_EQ(c[12].name, "");
  EXPECT_EQ(c[13].name, "Canvas/btnPlay");
  EXPECT_EQ(c[14].name, "left ctrl");
  EXPECT_EQ(c[15].kind, ScriptCommand::Kind::Quit);
}

// Every problem names its line; the message starts with what is wrong and never carries a raw
// control byte.
TEST(ScriptTest, RefusesBadLinesWithTheLineAndOneClearMessage) {
  struct Case {
    std::string line;
    std::string startsWith;
  };
  // nan and inf are here because common number parsers accept them, so a range check has to turn
  // them away. A drag of 0 seconds has its own message, though 0 is inside the general range. The
  // last literal is split because the E of ELF would otherwise be read as part of the hex escape,
  // and its length of 7 is given explicitly.
  const std::vector<Case> cases = {
      {"jump 3", "unknown command 'jump'"},
      {"wait", "wait needs a number of seconds"},
      {"wait -1", "wait needs seconds from 0 to 86400 (one day), not '-1'"},
      {"wait nan", "wait needs seconds from 0 to 86400"},
      {"wait inf", "wait needs seconds from 0 to 86400"},
      {"wait 1e308", "wait needs seconds from 0 to 86400"},
      {"wait 86400.5", "wait needs seconds from 0 to 86400"},
      {"waitfor x nan", "waitfor needs seconds from 0 to 86400"},
      {"waitfor x soon", "waitfor needs seconds"},
      {"waitfor", "waitfor needs an object name"},
      {"tap", "tap needs an object name"},
      {"tap \"btn Play", "unterminated quote"},
      {"expect-text \"txtLevel Level 12", "unterminated quote"},
      {"type \"GIFT", "unterminated quote"},
      {"tapat 10", "tapat needs X and Y in pixels"},
      {"tapat 10 nan", "tapat needs X and Y in pixels, not 'nan'"},
      {"drag 1 2 3", "drag needs X1 Y1 X2 Y2 in pixels"},
      {"drag 1 2 3 4 0", "drag needs a duration above 0"},
      {"drag 1 2 3 4 inf", "drag needs seconds from 0 to 86400"},
      {"key", "key needs a key name (a-z, 0-9, f1-f12, return"},
      {"key NoSuchKey", "no key named 'nosuchkey'; keys: a-z, 0-9, f1-f12, return, escape"},
      {"key f13", "no key named 'f13'"},
      {"screenshot", "screenshot needs a file name"},
      {"quit now", "unexpected 'now' after quit"},
      {"tap a b", "unexpected 'b' after tap"},
      {std::string("tap b\x1b[2Jtn"),
       "not a text script: control byte 0x1B in \"tap b\\x1B[2Jtn\""},
      {std::string("\x7f"
                   "ELF\x02\x01\x01",
                   7),
       "not a text script: control byte 0x7F"},
  };
  for (const Case& c : cases) {
    auto result = ParseScript("# first\n" + c.line + "\nwait 1\n");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << c.line;
    const ScriptError& error = std::get<ScriptError>(result);
    EXPECT_EQ(error.line, 2) << c.line;
    // rfind with position 0 can match only at the start, which makes this a starts-with test.
    EXPECT_EQ(error.message.rfind(c.startsWith, 0), 0u) << c.line << "\n  gives: " << error.message;
    // The cast matters where char is signed: a byte of 0x80 or more would be negative and pass for
    // a control byte.
    for (char ch : error.message)
      EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) << error.message;
  }
}

TEST(ScriptTest, KeyNamesAreTheBackEndsNamesInLowerCase) {
  for (const char* key : {"a", "z", "0", "9", "f1", "f12", "return", "escape", "backspace", "space",
                          "left ctrl", "keypad enter", "pageup", ",", "/"})
    EXPECT_TRUE(IsScriptKey(key)) << key;
  // Upper case is refused here because the parser lowers names first, as "Escape" became "escape"
  // above. Function keys run from f1 to f12 with no leading zero.
  for (const char* key : {"", "A", "f0", "f01", "f13", "enter", "ctrl", "aa", "!"})
    EXPECT_FALSE(IsScriptKey(key)) << key;
}

TEST(ScriptTest, NumbersAndExcerptsPrintAsAPersonWouldWriteThem) {
  EXPECT_EQ(FormatScriptNumber(0.5), "0.5");
  EXPECT_EQ(FormatScriptNumber(10), "10");
  // 0.1 + 0.2 is not the double nearest to 0.3, so it takes all 17 digits to read back as the same
  // value.
  EXPECT_EQ(FormatScriptNumber(0.1 + 0.2), "0.30000000000000004") << "exact, never rounded";
  // The length of 6 keeps the bytes after the embedded zero. The backslash is escaped too, so it
  // cannot be mistaken for the start of an escape.
  EXPECT_EQ(SafeExcerpt(std::string("a\0b\\\xC3\xA9", 6)), "a\\x00b\\x5C\\xC3\\xA9");
  // With true as the third argument valid UTF-8 stays readable, while the newline is still
  // escaped.
  EXPECT_EQ(SafeExcerpt("Caf\xC3\xA9\n", 40, true), "Caf\xC3\xA9\\x0A");
  EXPECT_EQ(SafeExcerpt("abcdef", 3), "abc...");
  // Three bytes would end in the middle of the two-byte character, so the cut moves back to "ab".
  EXPECT_EQ(SafeExcerpt("ab\xC3\xA9z", 3, true), "ab...") << "never half a character";
}

}  // namespace
}  // namespace engine
