// UTF-8 decoding against well-formed and malformed input, encoding, boundaries and the UTF-16
// conversions Java strings go through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

namespace engine::utf8 {
namespace {

// Checks the UTF-8 functions against tables of bytes and against every scalar value. DecodeNext
// sets the unit the others count in: one code point, or the malformed bytes it consumes as one
// step. Sanitize, CodePointCount, the offset functions and ToUtf16 are expected to split bad input
// the same way, so a change to how DecodeNext measures it shows up in several tests. Append and
// FromUtf16 go the other way, back to bytes.
struct DecodeCase {
  const char* name;
  std::string bytes;
  char32_t codePoint;  // kInvalid for malformed input
  std::size_t length;
};

TEST(Utf8Test, DecodeNextReadsOneCodePointOrTheMaximalMalformedSubpart) {
  // A malformed unit is the longest start that could still have become a valid sequence. E2 82 at
  // the end counts 2 bytes, but E0 80 counts 1, because 80 may not follow E0. The nul case is
  // built by count, since a string made from a literal would stop at the zero byte.
  const std::vector<DecodeCase> cases = {
      {"ascii", "A!", U'A', 1},
      {"nul", std::string(1, '\0'), 0, 1},
      {"two bytes", "\xC3\xA9x", U'\u00E9', 2},
      {"three bytes", "\xE2\x82\xAC", U'\u20AC', 3},
      {"four bytes", "\xF0\x9F\x8D\x8E", U'\U0001F34E', 4},
      {"smallest two-byte", "\xC2\x80", 0x80, 2},
      {"largest scalar", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"last before surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
      {"first after surrogates", "\xEE\x80\x80", 0xE000, 3},
      {"overlong two-byte C0", "\xC0\x80", kInvalid, 1},
      {"overlong two-byte C1", "\xC1\xBF", kInvalid, 1},
      {"overlong three-byte", "\xE0\x80\xAF", kInvalid, 1},
      {"overlong three-byte, highest", "\xE0\x9F\xBF", kInvalid, 1},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", kInvalid, 1},
      {"high surrogate", "\xED\xA0\x80", kInvalid, 1},
      {"low surrogate", "\xED\xBF\xBF", kInvalid, 1},
      {"above U+10FFFF", "\xF4\x90\x80\x80", kInvalid, 1},
      {"lead F5", "\xF5\x80\x80\x80", kInvalid, 1},
      {"lead FF", "\xFF", kInvalid, 1},
      {"stray continuation",
       "\x80"
       "A",
       kInvalid, 1},
      {"truncated two-byte at end", "\xC3", kInvalid, 1},
      {"truncated three-byte at end", "\xE2\x82", kInvalid, 2},
      {"truncated four-byte at end", "\xF0\x9F\x8D", kInvalid, 3},
      {"truncated before ascii",
       "\xE2\x82"
       "A",
       kInvalid, 2},
      {"truncated before a lead byte", "\xF0\x9F\xC3\xA9", kInvalid, 2},
      {"empty", "", kInvalid, 0},
  };
  for (const DecodeCase& c : cases) {
    Decoded d = DecodeNext(c.bytes);
    EXPECT_EQ(d.codePoint, c.codePoint) << c.name;
    EXPECT_EQ(d.length, c.length) << c.name;
    // The bytes just read are valid exactly when decoding worked, except for empty input: nothing
    // was decoded, yet an empty string is valid.
    EXPECT_EQ(IsValid(c.bytes.substr(0, c.length)), c.codePoint != kInvalid || c.length == 0)
        << c.name;
  }
}

TEST(Utf8Test, EveryScalarValueRoundTripsThroughEachForm) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    // Surrogates are not scalar values and would not survive the round trip.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string bytes;
    Append(bytes, c);
    Decoded d = DecodeNext(bytes);
    // Assertions stop at the first bad value instead of reporting up to a million of them.
    ASSERT_EQ(d.codePoint, c);
    ASSERT_EQ(d.length, bytes.size());
    ASSERT_EQ(bytes.size(), c < 0x80 ? 1u : c < 0x800 ? 2u : c < 0x10000 ? 3u : 4u);
    ASSERT_EQ(FromUtf16(ToUtf16(bytes)), bytes);
  }
}

TEST(Utf8Test, AppendKeepsSurrogatesInThreeBytesAndReplacesValuesBeyondUnicode) {
  std::string out;
  // Append encodes surrogates as they come, so its output may fail IsValid. D834 becomes ED A0 B4.
  Append(out, 0xD834);
  Append(out, 0xDFFF);
  EXPECT_EQ(out, "\xED\xA0\xB4\xED\xBF\xBF");
  EXPECT_FALSE(IsValid(out));
  out.clear();
  Append(out, 0x110000);
  Append(out, 0xFFFFFFFF);
  EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// One U+FFFD stands for each unit DecodeNext would report: F4 90 80 80 gives four, since 90 may
// not follow F4 and the three bytes left are strays. The output can therefore grow, here from 4
// bytes to 12.
TEST(Utf8Test, SanitizeReplacesEachMalformedUnitAndKeepsTheRest) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"plain \xC3\xA9t\xC3\xA9", "plain \xC3\xA9t\xC3\xA9"},
      {"a\x80"
       "b",
       "a" + r + "b"},
      {"\xC0\xAF", r + r},          // overlong '/': two units
      {"\xED\xA0\x80", r + r + r},  // a surrogate: three units
      {"\xE2\x82"
       "A",
       r + "A"},                            // the character after a truncation stays
      {"\xF0\x9F\x8D", r},                  // truncated at the end: one unit
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xE2\x82\xAC\xFF\xE2\x82\xAC", "\xE2\x82\xAC" + r + "\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sanitize(c.in), c.out) << c.in;
    EXPECT_TRUE(IsValid(Sanitize(c.in))) << c.in;
  }
}

TEST(Utf8Test, CountsOffsetsAndCutsFollowCodePointBoundaries) {
  // "a", "é" (2 bytes), a malformed unit (1), "€" (3), "🍎" (4), "z"
  const std::string text = "a\xC3\xA9\x80\xE2\x82\xAC\xF0\x9F\x8D\x8Ez";
  EXPECT_EQ(CodePointCount(text), 6u);
  EXPECT_EQ(CodePointCount(""), 0u);
  // The six code points end at byte 12, and indices past the last one stay there instead of
  // failing.
  const std::size_t offsets[] = {0, 1, 3, 4, 7, 11, 12, 12, 12};
  for (std::size_t i = 0; i < std::size(offsets); ++i)
    EXPECT_EQ(OffsetOfCodePoint(text, i), offsets[i]) << i;
  for (std::size_t i = 0; i + 1 < std::size(offsets); ++i)
    EXPECT_EQ(NextBoundary(text, offsets[i]), std::min(offsets[i + 1], text.size())) << i;

  // Pairs of byte limit and length kept. A limit inside a code point backs up to its start: 6
  // would split the three-byte € that starts at 4, so 4 bytes stay.
  const std::size_t cuts[][2] = {{0, 0}, {1, 1},  {2, 1},   {3, 3},   {4, 4},  {6, 4},
                                 {7, 7}, {10, 7}, {11, 11}, {12, 12}, {99, 12}};
  for (const auto& [max, length] : cuts) EXPECT_EQ(CutAt(text, max), text.substr(0, length)) << max;
}

TEST(Utf8Test, Utf16ConversionPairsSurrogatesAndReplacesWhatCannotBeConverted) {
  EXPECT_EQ(ToUtf16("a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E"), u"a\u00E9\u20AC\U0001D11E");
  EXPECT_EQ(ToUtf16("\xE2\x82"
                    "A\xED\xA0\x80"),
            u"\uFFFDA\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(FromUtf16(u"\U0001D11E"), "\xF0\x9D\x84\x9E");
  const std::u16string unpaired[] = {std::u16string(1, 0xD834), std::u16string(1, 0xDD1E),
                                     std::u16string{0xDD1E, 0xD834}, std::u16string{0xD834, u'x'}};
  const std::string expected[] = {"\xEF\xBF\xBD", "\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD",
                                  "\xEF\xBF\xBDx"};
  for (std::size_t i = 0; i < std::size(unpaired); ++i)
    EXPECT_EQ(FromUtf16(unpaired[i]), expected[i]) << i;
  EXPECT_EQ(FromUtf16(u""), "");
  EXPECT_EQ(ToUtf16(""), u"");
}

}  // namespace
}  // namespace engine::utf8
