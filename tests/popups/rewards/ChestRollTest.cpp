// The chest's roll, over the engine's generator and over chosen numbers: inclusive ranges seen
// at both ends, the entry order, and boosters left out when they rolled 0.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "game/ui/popups/rewards/ChestRoll.h"

namespace game {
namespace {

using SHOPITEM = Config::SHOPITEM;

// Runs RollChest with two kinds of dice: one passes requests to the engine's generator to collect
// the counts met over many seeds, the other hands out fixed numbers so the exact entries can be
// compared. The seeded runs share the generator's global state, which is reset before each chest.
// The scripted runs depend on RollChest asking in the order coins, undo, suggest, shuffle.
class EngineDice final : public ChestDice {
 public:
  int RangeInclusive(int lo, int hi) override { return engine::Random::RangeInclusive(lo, hi); }
};

/// Answers each call with the next number of `answers` (kept inside the asked range).
class ScriptedDice final : public ChestDice {
 public:
  explicit ScriptedDice(std::deque<int> answers) : answers_(std::move(answers)) {}
  // A number outside the asked range fails the test but is still returned. The script must hold a
  // number for each request, since front() on an empty deque is undefined.
  int RangeInclusive(int lo, int hi) override {
    const int n = answers_.front();
    answers_.pop_front();
    EXPECT_GE(n, lo);
    EXPECT_LE(n, hi);
    return n;
  }

 private:
  std::deque<int> answers_;
};

// Every count seen for each item type over 10 000 seeded chests.
std::map<SHOPITEM, std::set<int>> CountsOverSeeds(bool isFullStar) {
  std::map<SHOPITEM, std::set<int>> seen;
  EngineDice dice;
  for (std::uint64_t seed = 1; seed <= 10000; ++seed) {
    // Reseeding for each chest makes it independent of earlier draws, so a seed named in a failure
    // can be rolled again alone.
    engine::Random::InitState(seed);
    const auto entries = RollChest(isFullStar, dice);
    EXPECT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().shopItemType, SHOPITEM::COIN) << "seed " << seed;
    int previous = -1;
    std::set<SHOPITEM> types;
    for (const ConfigItemShopData& e : entries) {
      // Strictly greater, so this also rules out two entries of the same type.
      EXPECT_GT(static_cast<int>(e.shopItemType), previous) << "order, seed " << seed;
      previous = static_cast<int>(e.shopItemType);
      EXPECT_EQ(e.price, 0);
      types.insert(e.shopItemType);
      seen[e.shopItemType].insert(e.countItem);
    }
    // A booster that rolled 0 has no entry, so its absence is recorded as a count of 0.
    for (SHOPITEM t : {SHOPITEM::UNDO, SHOPITEM::SUGGEST, SHOPITEM::SHUFFLE})
      if (!types.count(t)) seen[t].insert(0);
  }
  return seen;
}

TEST(ChestRoll, AFullChestOverTenThousandSeedsSeesBothEndsOfEveryRange) {
  auto seen = CountsOverSeeds(true);
  std::set<int> coins;
  for (int c = kChestCoinsMin; c <= kChestCoinsMax; ++c) coins.insert(c);
  // Comparing whole sets catches both a coin count that never came up and one outside the range.
  EXPECT_EQ(seen[SHOPITEM::COIN], coins);
  EXPECT_EQ(seen[SHOPITEM::UNDO], (std::set<int>{0, 1}));
  EXPECT_EQ(seen[SHOPITEM::SUGGEST], (std::set<int>{1, 2}));
  EXPECT_EQ(seen[SHOPITEM::SHUFFLE], (std::set<int>{0, 1}));
}

TEST(ChestRoll, AChestThatWasNotFullMayHoldNoSuggest) {
  auto seen = CountsOverSeeds(false);
  EXPECT_EQ(seen[SHOPITEM::SUGGEST], (std::set<int>{0, 1}));
  // The set is sorted, so its first and last elements are the lowest and highest counts seen.
  EXPECT_EQ(*seen[SHOPITEM::COIN].begin(), kChestCoinsMin);
  EXPECT_EQ(*seen[SHOPITEM::COIN].rbegin(), kChestCoinsMax);
}

TEST(ChestRoll, BoostersThatRolledNothingAreLeftOut) {
  struct Case {
    bool isFullStar;
    std::deque<int> numbers;  // coins, undo, suggest, shuffle
    std::vector<std::pair<SHOPITEM, int>> expected;
  };
  // In the first case undo and shuffle roll 0 and drop out, leaving 50 coins and 1 suggest.
  const Case cases[] = {
      {true, {50, 0, 1, 0}, {{SHOPITEM::COIN, 50}, {SHOPITEM::SUGGEST, 1}}},
      {true,
       {99, 1, 2, 1},
       {{SHOPITEM::COIN, 99}, {SHOPITEM::UNDO, 1}, {SHOPITEM::SUGGEST, 2}, {SHOPITEM::SHUFFLE, 1}}},
      {false, {70, 0, 0, 0}, {{SHOPITEM::COIN, 70}}},
      {false, {61, 0, 0, 1}, {{SHOPITEM::COIN, 61}, {SHOPITEM::SHUFFLE, 1}}},
  };
  for (const Case& c : cases) {
    ScriptedDice dice(c.numbers);
    const auto entries = RollChest(c.isFullStar, dice);
    std::vector<std::pair<SHOPITEM, int>> got;
    for (const auto& e : entries) got.emplace_back(e.shopItemType, e.countItem);
    EXPECT_EQ(got, c.expected);
  }
}

}  // namespace
}  // namespace game
