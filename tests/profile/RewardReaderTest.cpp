/*
 * Feeds reward JSON of many shapes to the coin reader and checks the sum together with the
 * warnings logged for entries it could not use. A separate table checks the rule for a single
 * count, which must be a positive 32-bit integer.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/profile/LumenRewards.h"

namespace game {
namespace {

// Matches the whole text and the level, so a longer message or a plain log line does not count.
int Warnings(const engine::ScopedLogCapture& log, const std::string& text) {
  int count = 0;
  for (const auto& line : log.Lines())
    count += line.level == engine::LogLevel::Warning && line.text == text;
  return count;
}

TEST(LumenRewards, CoinsAddsTheCoinEntriesOfEveryShapeAndWarnsAboutTheRest) {
  struct Case {
    const char* json;
    std::int64_t coins;
    int skipped;  // "Skipped unsupported reward entry" warnings
    int invalid;  // "Invalid additional reward JSON" warnings
  };
  // An object with item_id is read as one entry: the row with item_id "2" gives one warning, and
  // its "1":9 adds nothing. Each count must fit 32 bits but the sum may not: twice 2147483647 is
  // 4294967294.
  const Case cases[] = {
      {"", 0, 0, 0},
      {"   \n\t", 0, 0, 0},
      {"{", 0, 0, 1},
      {"[]", 0, 0, 0},
      {"{}", 0, 0, 0},
      {"null", 0, 0, 0},
      {"42", 0, 0, 0},
      {R"({"1":50})", 50, 0, 0},
      {R"({"item_id":"1","item_count":30})", 30, 0, 0},
      {R"([{"item_id":1,"item_count":10},{"item_id":"1","item_count":5}])", 15, 0, 0},
      {R"({"rewards":[{"item_id":"1","item_count":20}],"2":3})", 20, 1, 0},
      {R"({"1":"50"})", 0, 1, 0},
      {R"({"items":{"item_id":"1","item_count":7},"item_map":{"1":3}})", 10, 0, 0},
      {R"({"itemMap":{"1":1},"rewards":{"items":[{"1":2}]}})", 3, 0, 0},
      {R"({"1":0})", 0, 1, 0},
      {R"({"1":-5})", 0, 1, 0},
      {R"({"1":2147483648})", 0, 1, 0},
      {R"({"1":2147483647,"items":{"1":2147483647}})", 4294967294, 0, 0},
      {R"({"1":1.5})", 0, 1, 0},
      {R"({"item_id":"1"})", 0, 1, 0},
      {R"({"item_id":null,"item_count":5})", 0, 1, 0},
      {R"({"item_id":"2","item_count":5,"1":9})", 0, 1, 0},
      {R"([[[[{"1":4}]]],"x",7])", 4, 0, 0},
  };
  for (const Case& c : cases) {
    // A new capture per row keeps earlier warnings out of the counts.
    engine::ScopedLogCapture log;
    EXPECT_EQ(LumenRewards::Coins(c.json), c.coins) << c.json;
    EXPECT_EQ(Warnings(log, "Skipped unsupported reward entry"), c.skipped) << c.json;
    EXPECT_EQ(Warnings(log, "Invalid additional reward JSON"), c.invalid) << c.json;
  }
}

TEST(LumenRewards, DeepNestingIsReadWithoutRecursion) {
  // A reader that called itself once per level could run out of stack at this depth.
  const int depth = 200000;
  std::string json = std::string(depth, '[') + R"({"1":6})" + std::string(depth, ']');
  EXPECT_EQ(LumenRewards::Coins(json), 6);
}

TEST(LumenRewards, QuantityAcceptsOnlyPositive32BitIntegers) {
  struct Case {
    Json token;
    bool valid;
    int count;
  };
  const Case cases[] = {{1, true, 1},
                        {2147483647, true, 2147483647},
                        {0, false, 0},
                        {-1, false, 0},
                        {2147483648u, false, 0},
                        {1.0, false, 0},
                        {"5", false, 0},
                        {nullptr, false, 0}};
  for (const Case& c : cases) {
    // Starts at -1 so that a 0 after a refusal proves that Quantity wrote it.
    int count = -1;
    EXPECT_EQ(LumenRewards::Quantity(&c.token, count), c.valid) << c.token.dump();
    EXPECT_EQ(count, c.count) << c.token.dump();
  }
  int count = -1;
  // A null pointer means no token at all, unlike the JSON null in the table; both are refused.
  EXPECT_FALSE(LumenRewards::Quantity(nullptr, count));
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace game
