/*
 * Checks the JSON text that Json::Object builds from a flat key and value list, and the escaping
 * that Json::Escape gives to strings.
 */
#include "sdk_bridge/bridge/Json.h"

#include <gtest/gtest.h>

namespace sdk_bridge {
namespace {

TEST(JsonTest, ObjectWritesAlternatingKeysAndValues) {
  EXPECT_EQ(Json::Object({"ok", false, "errorCode", "CONFIG_INVALID"}),
            R"({"ok":false,"errorCode":"CONFIG_INVALID"})");
  EXPECT_EQ(Json::Object({}), "{}");
  // The shifted value needs more than 32 bits, so it shows that wide integers are not cut short.
  EXPECT_EQ(Json::Object({"n", 42, "big", std::int64_t{1} << 40, "x", 1.5, "none", nullptr}),
            R"({"n":42,"big":1099511627776,"x":1.5,"none":null})");
  EXPECT_EQ(Json::Object({"s", std::string("a\"b")}), R"({"s":"a\"b"})");
  EXPECT_EQ(Json::Object({"k\"ey", 1}), R"({"k"ey":1})") << "keys are written as they are";
}

TEST(JsonTest, EscapeHandlesFourCharactersOnly) {
  EXPECT_EQ(Json::Escape("back\\slash \"quote\"\nline\rreturn"),
            "back\\\\slash \\\"quote\\\"\\nline\\rreturn");
  // The slash also ends the \x01 escape, as it is no hex digit.
  EXPECT_EQ(Json::Escape("tab\there\x01/"), "tab\there\x01/");
}

}  // namespace
}  // namespace sdk_bridge
