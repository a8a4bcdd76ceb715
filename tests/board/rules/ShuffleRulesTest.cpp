/*
 * Checks ShufflePermutation in two ways: scripted picks pin how each pick maps to an index, and
 * many seeded runs check that no order is favoured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/rules/RulesFixtures.h"
#include "game/board/rules/ShuffleRules.h"

namespace game::test {
namespace {

TEST(ShuffleRulesTest, PicksFromAShrinkingPool) {
  ScriptedRandom firstEachTime;
  EXPECT_EQ(ShufflePermutation(4, firstEachTime), (std::vector<int>{0, 1, 2, 3}));
  ScriptedRandom lastEachTime({3, 2, 1, 0});
  EXPECT_EQ(ShufflePermutation(4, lastEachTime), (std::vector<int>{3, 2, 1, 0}));
  // Pick 1 of {0,1,2} takes 1, pick 1 of the remaining {0,2} takes 2, and 0 is left.
  ScriptedRandom mixed({1, 1, 0});
  EXPECT_EQ(ShufflePermutation(3, mixed), (std::vector<int>{1, 2, 0}));
  EXPECT_TRUE(ShufflePermutation(0, mixed).empty());
}

TEST(ShuffleRulesTest, EveryOrderOfThreeComesUpEvenly) {
  SeededRandom random(7);
  std::map<std::vector<int>, int> seen;
  const int runs = 6000;
  for (int i = 0; i < runs; ++i) ++seen[ShufflePermutation(3, random)];
  // The loop below sees only orders that occurred, so a missing one has to be caught here.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) {
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int>{0, 1, 2}.begin()));
    EXPECT_NEAR(count, runs / 6, 150);  // about six standard deviations at this seed
  }
}

}  // namespace
}  // namespace game::test
