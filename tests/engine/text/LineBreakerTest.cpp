// Line breaking with a measure of ten units per code point, so that widths are exact.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Breaks texts with a simple measure and compares the resulting lines with a table. Lines passes
// the measure to LineBreaker::Break and cuts the returned spans out of the text, so the cases can
// list plain strings. A wrap width of 50 therefore holds five code points, and 0 means no
// wrapping.
float TenPerCodePoint(std::string_view s) { return 10.0f * utf8::CodePointCount(s); }

// Spans are byte offsets with the end exclusive. They are checked before substr, which throws when
// the start is past the end of the text.
std::vector<std::string> Lines(std::string_view text, float wrapWidth) {
  std::vector<std::string> lines;
  for (const LineSpan& span : LineBreaker::Break(text, wrapWidth, TenPerCodePoint)) {
    EXPECT_LE(span.start, span.end);
    EXPECT_LE(span.end, text.size());
    lines.emplace_back(text.substr(span.start, span.end - span.start));
  }
  return lines;
}

struct BreakCase {
  const char* name;
  std::string text;
  float wrapWidth;
  std::vector<std::string> lines;
};

TEST(LineBreakerTest, BreaksAtNewlinesAndWrapsGreedily) {
  // In "abcdefg hi" at 50 the cut leaves "fg", and adding " hi" makes exactly 50, so they share a
  // line. A code point wider than the line is still placed, or breaking could not move on. The
  // scaled width is 0.0005 short of 50, and the line is accepted all the same.
  const std::vector<BreakCase> cases = {
      {"empty text is one empty line", "", 0, {""}},
      {"newlines", "ab\ncd\n", 0, {"ab", "cd", ""}},
      {"a carriage return before a newline is dropped",
       "ab\r\ncd\r\n\r\nef",
       0,
       {"ab", "cd", "", "ef"}},
      {"a carriage return inside a line stays, one ending the text goes", "a\rb\r", 0, {"a\rb"}},
      {"no wrap width keeps long lines", "coins are added", 0, {"coins are added"}},
      {"words up to the width share a line", "ab cd ef", 50, {"ab cd", "ef"}},
      {"the spaces at a wrap are dropped", "coins are added", 50, {"coins", "are", "added"}},
      {"leading and double spaces stay", " ab  c", 60, {" ab  c"}},
      {"a word wider than a line is cut", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
      {"the rest of a cut word starts the next line", "abcdefg hi", 50, {"abcde", "fg hi"}},
      {"cuts fall between code points",
       "\xC3\xA9\xC3\xA9\xC3\xA9",
       20,
       {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
      {"a malformed byte counts as one code point", "\x80\x80\x80", 20, {"\x80\x80", "\x80"}},
      {"a code point wider than a line stands alone", "ab cd", 5, {"a", "b", "c", "d"}},
      {"a width that went through a scale still fits", "abcde", 50 - 5e-4f, {"abcde"}},
      {"wrapping and carriage returns together", "ab cd\r\nef", 30, {"ab", "cd", "ef"}},
  };
  for (const BreakCase& c : cases) EXPECT_EQ(Lines(c.text, c.wrapWidth), c.lines) << c.name;
}

}  // namespace
}  // namespace engine
