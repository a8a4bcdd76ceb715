/*
 * Holds CompactWriter::Write to the JSON library's own dump(), character for character, over
 * escapes, Unicode, number extremes and empty or nested containers.
 */
#include <gtest/gtest.h>

#include "game/profile/CompactWriter.h"

namespace game {
namespace {

TEST(CompactWriter, WritesExactlyWhatTheJsonLibraryWrites) {
  const char* texts[] = {
      R"({"schemaVersion":1,"owner":"ab12","walletAt":1700000000000,"progress":{"coin":-5}})",
      R"(["plain","quote \" and \\ backslash","tab\t nl\n cr\r bs\b ff\f","\u0001\u001f\u007f"])",
      R"(["é ✓ 😀","\u00e9","\ud83d\ude00"])",
      R"([1.5,-0.0,1e100,2.5e-8,0.1,123456789012345678901234567890])",
      R"([18446744073709551615,-9223372036854775808,0,true,false,null])",
      R"({"":{},"a":[],"b":[[],[{}]],"c":{"d":{"e":[1,{"f":"g"}]}}})",
  };
  for (const char* text : texts) {
    Json value = Json::parse(text);
    EXPECT_EQ(CompactWriter::Write(value), value.dump()) << text;
  }
  // 0xC3 opens a two-byte UTF-8 sequence that the space after it cannot continue, so the writer
  // must throw.
  EXPECT_THROW(CompactWriter::Write(Json("bad \xC3 utf-8")), Json::type_error);
}

}  // namespace
}  // namespace game
