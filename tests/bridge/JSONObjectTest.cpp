/*
 * Pins how JSONObject reads, exposes, builds and writes JSON. The table of texts runs each input
 * through the reader and the writer, and the later tests take up nesting depth, accessors, key
 * lookup, string escapes and number text. Reading does not report errors: a text that fails
 * becomes the empty object, so many checks compare with "{}". Numbers are held as doubles, and the
 * last test ties both directions together by reading back what was written.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "sdk_bridge/json/JSONObject.h"

namespace sdk_bridge {
namespace {

struct ReadCase {
  const char* text;
  const char* written;  // ToString of what was read
};

// Test runners name each case after this text: letters and digits stay, every other byte is
// written as _ and two hex digits, so that names are unique and safe.
void PrintTo(const ReadCase& c, std::ostream* out) {
  // GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
  // ReadCase. The text "{}" becomes "text__7b_7d"; an underscore is itself written as _5f, which
  // keeps names from colliding.
  static constexpr char kHex[] = "0123456789abcdef";
  *out << "text_";
  for (const char* p = c.text; *p; ++p) {
    // Plain char may be negative, which isalnum does not accept and which would give wrong indices
    // into kHex.
    auto byte = static_cast<unsigned char>(*p);
    if (std::isalnum(byte))
      *out << *p;
    else
      *out << '_' << kHex[byte >> 4] << kHex[byte & 0xF];
  }
}

class JSONReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(JSONReadTest, ReadsAndWritesBack) {
  EXPECT_EQ(JSONObject(GetParam().text).ToString(), GetParam().written) << GetParam().text;
}

// The number rows are more lenient than strict JSON: "01", "1." and "-.5" are read, but an
// exponent without digits is an error. A value too large for a double, 1e400, fails the whole
// text, while one too small, 1e-400, becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Tolerant, JSONReadTest,
    testing::Values(
        // Blank text is the empty object, not null; trailing text is ignored.
        ReadCase{"", "{}"}, ReadCase{" \t\r\n", "{}"}, ReadCase{"null", "null"},
        ReadCase{"[1,2] trailing", "[1,2]"}, ReadCase{" true false", "true"},
        ReadCase{"{\"a\":[],\"b\":{}}", "{\"a\":[],\"b\":{}}"},
        ReadCase{"[null, {\"k\" : null}]", "[null,{\"k\":null}]"},
        // Any syntax error anywhere makes the whole text the empty object.
        ReadCase{"{\"a\":1,}", "{}"}, ReadCase{"[1,]", "{}"}, ReadCase{"{\"a\" 1}", "{}"},
        ReadCase{"{\"a\":1", "{}"}, ReadCase{"[1", "{}"}, ReadCase{"[1 2]", "{}"},
        ReadCase{"{\"a\":1 \"b\"}", "{}"}, ReadCase{"{a:1}", "{}"}, ReadCase{"[", "{}"},
        ReadCase{"{\"a\":}", "{}"}, ReadCase{"tru", "{}"}, ReadCase{"nul", "{}"},
        ReadCase{"True", "{}"}, ReadCase{"[1,2]]", "[1,2]"},
        // Repeated keys: the last value wins at the first key's place.
        ReadCase{"{\"a\":1,\"a\":2}", "{\"a\":2}"},
        ReadCase{"{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":3,\"b\":2}"},
        // Strings and escapes.
        ReadCase{"\"\\u00e9\"", "\"\xC3\xA9\""}, ReadCase{"\"\\u00E9\"", "\"\xC3\xA9\""},
        ReadCase{"\"\\x\"", "{}"}, ReadCase{"[\"ok\",\"\\x\"]", "{}"},
        ReadCase{"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\\"\\\\/\\b\\f\\n\\r\\t\""},
        ReadCase{"\"\\uD834\\uDD1E\"", "\"\xF0\x9D\x84\x9E\""},
        ReadCase{"\"\\uD834x\"", "\"\xED\xA0\xB4x\""},  // a lone surrogate stays as it is
        ReadCase{"\"\\u12\"", "{}"}, ReadCase{"\"\\u12G4\"", "{}"}, ReadCase{"\"\\u+123\"", "{}"},
        ReadCase{"\"abc", "{}"}, ReadCase{"\"a\\", "{}"},
        ReadCase{"\"tab\there\"", "\"tab\\there\""}, ReadCase{"\"\\u0000\"", "\"\\u0000\""},
        // Numbers keep their value, not their digits.
        ReadCase{"-", "{}"}, ReadCase{"1e5", "100000"}, ReadCase{"01", "1"},
        ReadCase{"1.50", "1.5"}, ReadCase{"-0", "-0"}, ReadCase{"1.", "1"}, ReadCase{"-.5", "-0.5"},
        ReadCase{"1e", "{}"}, ReadCase{"1e+", "{}"}, ReadCase{"-e5", "{}"}, ReadCase{"1E+2", "100"},
        ReadCase{"123e45", "1.23E+47"}, ReadCase{"1e-400", "0"}, ReadCase{"[1e400]", "{}"},
        ReadCase{"12345678901234567890", "1.2345678901234567E+19"}));

TEST(JSONObjectTest, KindsOfReadValues) {
  // A null pointer reads like blank text, unlike the text "null" below.
  EXPECT_EQ(JSONObject(nullptr).type(), JSONType::Object);
  EXPECT_EQ(JSONObject("").Count(), 0);
  EXPECT_TRUE(JSONObject("null").IsNull());
  EXPECT_TRUE(JSONObject("true").IsBool());
  EXPECT_TRUE(JSONObject("-2").IsNumber());
  EXPECT_TRUE(JSONObject("\"s\"").IsString());
  EXPECT_TRUE(JSONObject("[]").IsArray());
  EXPECT_TRUE(JSONObject("{}").IsObject());
  JSONObject nested("[null]");
  // Compares the pointers, not the values: code may test for null by identity.
  EXPECT_EQ(nested[0], JSONObject::Null()) << "null elements share the one null node";
}

// Runs `work` on a thread with a stack of 256 KiB, a quarter of what the main thread may have
// left once the JVM runs, so that reading, writing or destroying that needs more crashes.
void OnQuarterMegabyteStack(std::function<void()> work) {
  // std::thread has no way to set the stack size, hence pthreads.
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 256 * 1024), 0);
  pthread_t thread;
  // Without captures the lambda converts to the function pointer pthread_create takes; the work
  // itself travels through the void pointer.
  auto run = [](void* f) -> void* {
    (*static_cast<std::function<void()>*>(f))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, run, &work), 0);
  // The thread holds a pointer to the parameter `work`, so it must end before this function
  // returns.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

// Each kind is read at exactly the cap, one repetition beyond it, and cut short at the cap. The
// objects are also destroyed inside the lambda, so their destructors run on the small stack too.
TEST(JSONObjectTest, NestingIsCappedSoThatNoInputOverflowsASmallStack) {
  struct Nesting {
    const char* open;
    const char* close;
    JSONType type;
  };
  const Nesting kinds[] = {{"[", "]", JSONType::Array},
                           {"[1,", "]", JSONType::Array},
                           {"{\"a\":", "}", JSONType::Object},
                           {"{\"a\":[", "]}", JSONType::Object}};
  auto nested = [](const Nesting& kind, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += kind.open;
    text += "\"x\"";
    for (int i = 0; i < depth; ++i) text += kind.close;
    return text;
  };
  OnQuarterMegabyteStack([&] {
    for (const Nesting& kind : kinds) {
      // Counted in containers: the two-container kinds nest twice per repetition.
      int perRepetition = std::string_view(kind.close).size() == 1 ? 1 : 2;
      std::string deepest = nested(kind, JSONObject::kMaxDepth / perRepetition);
      JSONObject read(deepest);
      EXPECT_EQ(read.type(), kind.type) << kind.open;
      EXPECT_EQ(read.ToString(), deepest) << kind.open;

      // Beyond the cap nothing is kept, not even the outer levels. The count matters for the
      // object kinds, where the type alone would not tell a failed read from a good one.
      JSONObject tooDeep(nested(kind, JSONObject::kMaxDepth / perRepetition + 1));
      EXPECT_TRUE(tooDeep.IsObject()) << kind.open;
      EXPECT_EQ(tooDeep.Count(), 0) << kind.open;

      // Without the last bracket the error shows only after the deepest level has been read, so a
      // complete inner tree has to be thrown away.
      std::string truncated = deepest.substr(0, deepest.size() - 1);
      EXPECT_EQ(JSONObject(truncated).ToString(), "{}") << kind.open;
    }
    // The reader must give up at the cap, not follow the brackets to the end of the text.
    EXPECT_EQ(JSONObject(std::string(1'000'000, '[')).ToString(), "{}");
  });
}

// Accessors answer for every kind of value instead of failing: a number asked of a string is 0,
// and a lookup that does not fit gives nullptr. Callers that chain lookups must therefore check
// for nullptr.
TEST(JSONObjectTest, AccessorsAreTotal) {
  JSONObject doc(R"({"s":"text","n":-3.9,"big":1e10,"t":true,"o":{"x":1},"a":[10,20]})");
  EXPECT_EQ(doc.Count(), 6);
  EXPECT_EQ(doc.Keys(), (std::vector<std::string>{"s", "n", "big", "t", "o", "a"}));
  ASSERT_EQ(doc.Values().size(), 6u);
  EXPECT_EQ(doc.Values()[1]->n(), -3.9);

  auto s = doc["s"];
  EXPECT_EQ(s->str(), "text");
  EXPECT_EQ(s->n(), 0);
  EXPECT_EQ(s->i(), 0);
  EXPECT_FALSE(s->b());
  EXPECT_EQ(s->Count(), 0);
  EXPECT_EQ((*s)["x"], nullptr);
  EXPECT_EQ((*s)[0], nullptr);

  EXPECT_EQ(doc["n"]->str(), "-3.9");
  // Truncates toward zero; rounding down would give -4.
  EXPECT_EQ(doc["n"]->i(), -3);
  EXPECT_EQ(doc["n"]->l(), -3);
  // 1e10 does not fit 32 bits and is clamped to 2147483647, while l() returns it exactly.
  EXPECT_EQ(doc["big"]->i(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(doc["big"]->l(), 10'000'000'000);
  EXPECT_EQ(doc["t"]->str(), "true");
  EXPECT_TRUE(doc["t"]->b());
  // Containers and null have no text of their own, which nullopt keeps apart from an empty string.
  EXPECT_EQ(doc["o"]->str(), std::nullopt);
  EXPECT_EQ(doc["a"]->str(), std::nullopt);
  EXPECT_EQ(JSONObject::Null()->str(), std::nullopt);

  auto array = doc["a"];
  EXPECT_EQ(array->Children().size(), 2u);
  EXPECT_EQ((*array)[1]->i(), 20);
  // A negative index does not count from the end, and a numeric string does not work as an index.
  EXPECT_EQ((*array)[-1], nullptr);
  EXPECT_EQ((*array)[2], nullptr);
  EXPECT_EQ((*array)["0"], nullptr);
  EXPECT_TRUE(array->Keys().empty());
  // Children lists array elements only; an object's members come from Values.
  EXPECT_TRUE(doc.Children().empty());

  EXPECT_EQ(doc["missing"], nullptr);
  EXPECT_FALSE(doc.HasField("missing"));
  EXPECT_TRUE(doc.HasField("o"));
  EXPECT_EQ(doc.GetField("o")->ToString(), "{\"x\":1}");
  EXPECT_FALSE(array->HasField("0"));
}

// The member is kept, counted and written back, but neither lookup reaches it.
TEST(JSONObjectTest, EmptyKeyIsNeverFound) {
  JSONObject doc(R"({"":1})");
  EXPECT_EQ(doc.Count(), 1);
  EXPECT_EQ(doc[""], nullptr);
  EXPECT_FALSE(doc.HasField(""));
  EXPECT_EQ(doc.ToString(), R"({"":1})");
}

TEST(JSONObjectTest, LargeObjectsKeepOrderAndFindEveryKey) {
  std::string text = "{";
  for (int k = 0; k < 100; ++k) {
    if (k) text += ',';
    text += "\"k";
    text += std::to_string(k);
    text += "\":";
    text += std::to_string(k);
  }
  // Both repeated keys come after all the others, so the values must change while the count stays
  // 100 and k7 and k70 keep their places.
  text += ",\"k7\":700,\"k70\":7000}";
  JSONObject doc(text);
  ASSERT_EQ(doc.Count(), 100);
  for (int k = 0; k < 100; ++k) {
    int expected = k == 7 ? 700 : k == 70 ? 7000 : k;
    std::string key = std::string("k").append(std::to_string(k));
    EXPECT_EQ(doc[key]->i(), expected);
    EXPECT_EQ(doc.Keys()[static_cast<std::size_t>(k)], key);
  }
}

TEST(JSONObjectTest, WriterEscapesControlCharactersOnly) {
  std::string all;
  for (int c = 1; c < 0x20; ++c) all += static_cast<char>(c);
  EXPECT_EQ(JSONObject::CreateString(all)->ToString(),
            "\"\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\b\\t\\n\\u000b\\f\\r\\u000e"
            "\\u000f\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015\\u0016\\u0017\\u0018\\u0019\\u001a"
            "\\u001b\\u001c\\u001d\\u001e\\u001f\"");
  // Quotes and backslashes are escaped as well, but the slash and the UTF-8 bytes of é pass
  // through unchanged.
  EXPECT_EQ(JSONObject::CreateString("a/b \"q\" \\ \xC3\xA9")->ToString(),
            "\"a/b \\\"q\\\" \\\\ \xC3\xA9\"");
  EXPECT_EQ(JSONObject::CreateString("")->ToString(), "\"\"");
  // No string at all gives the shared null node, whereas the empty string above stays a string.
  EXPECT_EQ(JSONObject::CreateString(std::nullopt), JSONObject::Null());
}

// A nullptr is written as null and not dropped, both as a member and as an element. Setting "n"
// again replaces 7 with 8 but keeps its first place, the same rule the reader follows for repeated
// keys.
TEST(JSONObjectTest, BuiltValuesWrite) {
  JSONMap members;
  members.Set("n", std::make_shared<const JSONObject>(7));
  members.Set("missing", nullptr);
  members.Set("list", JSONObject::CreateArray({nullptr, JSONObject::Null(),
                                               std::make_shared<const JSONObject>(false)}));
  members.Set("n", std::make_shared<const JSONObject>(std::int64_t{8}));
  EXPECT_EQ(JSONObject::CreateObject(members)->ToString(),
            R"({"n":8,"missing":null,"list":[null,null,false]})");
  EXPECT_EQ(JSONObject().ToString(), "{}");
  EXPECT_EQ(JSONObject(true).ToString(), "true");
}

// JSON has no form for infinity or NaN, so ToString writes null where str() still gives a readable
// text.
TEST(JSONObjectTest, NonFiniteNumbersWriteAsNull) {
  double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(JSONObject(inf).str(), "Infinity");
  EXPECT_EQ(JSONObject(inf).ToString(), "null");
  EXPECT_EQ(JSONObject(-inf).ToString(), "null");
  EXPECT_EQ(JSONObject(std::nan("")).ToString(), "null");
  // Converting NaN to an integer is undefined in C++, so i() has to handle it before any cast.
  EXPECT_EQ(JSONObject(std::nan("")).i(), 0);
}

// Plain digits are used from 0.0001 up to below 1e15; outside that range the text has an exponent
// with a sign and at least two digits, such as 1E-05. The literal 9007199254740993 has no double
// of its own and is already ...992 before it is written.
TEST(JSONObjectTest, NumberTextIsTheShortestRoundTripForm) {
  const std::pair<double, const char*> cases[] = {
      {100000, "100000"},
      {1e15, "1E+15"},
      {123456789012345, "123456789012345"},
      {1234567890123456, "1.234567890123456E+15"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {0.000123, "0.000123"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {-0.0, "-0"},
      {-250, "-250"},
      {5e-324, "5E-324"},
      {1.7976931348623157e308, "1.7976931348623157E+308"},
      {9007199254740993.0, "9.007199254740992E+15"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(JSONObject(value).str(), text) << value;
  // Integers go through a double too, so the largest 64-bit value loses its last digits.
  EXPECT_EQ(JSONObject(std::numeric_limits<std::int64_t>::max()).str(), "9.223372036854776E+18");
  EXPECT_EQ(JSONObject(42).str(), "42");
}

// Random bit patterns reach every range of exponents, where random values from an interval would
// cluster near its top. The seed is fixed and the generator's sequence is set by the standard, so
// a failure can be repeated.
TEST(JSONObjectTest, EveryNumberTextReadsBackToItsValue) {
  std::mt19937_64 random(12345);
  for (int n = 0; n < 20000; ++n) {
    std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    // About one pattern in 2048 is infinite or NaN, and those have no number text to read back.
    if (!std::isfinite(value)) continue;
    JSONObject written(value);
    JSONObject reread(*written.str());
    ASSERT_TRUE(reread.IsNumber()) << *written.str();
    // Exact equality is meant: the text must carry enough digits to restore the same double, not
    // just a close one.
    ASSERT_EQ(reread.n(), value) << *written.str();
    ASSERT_EQ(reread.str(), written.str());
  }
}

}  // namespace
}  // namespace sdk_bridge
