/*
 * Checks the slot bar rules on bars written as letters: where a new tile is inserted, which cells
 * make up a triple, and when the bar is lost.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/rules/RulesFixtures.h"
#include "game/board/rules/SlotBarRules.h"

namespace game::test {
namespace {

// In "ABBC" the last B stands at 2, so a new B goes to 3; an item not in the bar goes to the end,
// at 4.
TEST(SlotBarRulesTest, NewTileGoesRightAfterTheLastOfItsKind) {
  struct Case {
    const char* bar;
    char item;
    int index;
  };
  const Case cases[] = {
      {"ABBC", 'B', 3}, {"ABBC", 'A', 1}, {"ABBC", 'D', 4},    {"", 'A', 0},
      {"AA", 'A', 2},   {"AB", 'A', 1},   {"ABBCCDE", 'E', 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindIndexAddItemTileSlot(Bar(c.bar), *Item(c.item - 'A' + 1)), c.index)
        << c.bar << " + " << c.item;
}

// With four A's the last one, at index 4, stays out. Fewer than three matches are returned as
// found, so a caller must check the size before clearing.
TEST(SlotBarRulesTest, TripleIsTheFirstThreeCellsOfTheKind) {
  EXPECT_EQ(FindMatch3(Bar("BAAAAC"), *Item(1)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(FindMatch3(Bar("AAB"), *Item(1)), (std::vector<int>{0, 1}));
  EXPECT_TRUE(FindMatch3(Bar("BC"), *Item(1)).empty());
}

TEST(SlotBarRulesTest, FullBarIsLostOnlyWithoutAnItemStandingThreeTimes) {
  struct Case {
    const char* bar;
    bool lost;
  };
  const Case cases[] = {
      {"AABBCCD", true},  {"AABBCC", false},  // a free cell
      {"AAABBCD", false},                     // a triple about to clear
      {"AAAABCD", false},                     // four of one item: the pending triple still clears
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsBarLost(Bar(c.bar)), c.lost) << c.bar;
}

}  // namespace
}  // namespace game::test
