/*
 * Checks the steps that turn a level's cells into dealt tiles: ordering the cells as records,
 * dealing items in groups of three, choosing a side for each layer, appending the tutorial tiles
 * and measuring the tallest column. ReadTileRecords comes first, since DealItems fills its records
 * and AppendTutorialTiles extends them. Scripted picks pin exact results; seeded runs check
 * properties that hold for whatever order comes up.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board/rules/RulesFixtures.h"
#include "game/board/rules/BoardDeal.h"

namespace game::test {
namespace {

using Side = ConfigTypes::START_MOVE_TYPE;

std::vector<Cell> Block(int width, int height) {
  std::vector<Cell> cells;
  // Written top row first and right to left, so the reading order must come from the rule.
  for (int y = height - 1; y >= 0; --y)
    for (int x = width - 1; x >= 0; --x) cells.push_back({x, y});
  return cells;
}

// Null is counted as a key too, so a record left without an item reaches the null check in the
// dealing test.
std::map<const ItemData*, int> CountItems(const std::vector<ItemTileData>& records) {
  std::map<const ItemData*, int> counts;
  for (const auto& r : records) ++counts[r.itemData];
  return counts;
}

// Rows go from low y to high and x runs fastest, so the fourth record of the 3×3 layer is (0,1).
// The counter starts at 1 and does not restart per layer: 9 + 6 + 3 cells give 1 to 18, and layer
// 1 begins with 10.
TEST(BoardDealTest, RecordsRunInLayerRowColumnOrderWithOneCounter) {
  const auto records = ReadTileRecords({Block(3, 3), Block(3, 2), Block(3, 1)});
  ASSERT_EQ(records.size(), 18u);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(records[i].indexOnMap, i + 1);
  EXPECT_EQ(records[0], ItemTileData(0, 1, {0, 0}));
  EXPECT_EQ(records[1], ItemTileData(0, 2, {1, 0}));
  EXPECT_EQ(records[3], ItemTileData(0, 4, {0, 1}));
  EXPECT_EQ(records[8], ItemTileData(0, 9, {2, 2}));
  EXPECT_EQ(records[9], ItemTileData(1, 10, {0, 0}));
  EXPECT_EQ(records[17], ItemTileData(2, 18, {2, 0}));
}

TEST(BoardDealTest, DealsWholeGroupsOfTheShuffledTypes) {
  struct Case {
    int cells;
    int types;
    // A multiset, because the shuffle changes which types get an extra group but not how many do.
    std::multiset<int> expectedCounts;
  };
  const Case cases[] = {
      {18, 4, {3, 3, 6, 6}},  // six groups over four types: the first two of the shuffle twice
      {3, 5, {3}},            // one group: only the first type of the shuffle
      {9, 3, {3, 3, 3}},
  };
  for (const Case& c : cases) {
    for (unsigned seed = 0; seed < 20; ++seed) {
      std::vector<const ItemData*> items;
      for (int t = 1; t <= c.types; ++t) items.push_back(Item(t));
      auto records = ReadTileRecords({Block(c.cells, 1)});
      SeededRandom random(seed);
      ASSERT_TRUE(DealItems(records, items, random));
      std::multiset<int> counts;
      for (const auto& [item, count] : CountItems(records)) {
        EXPECT_NE(item, nullptr);
        counts.insert(count);
      }
      EXPECT_EQ(counts, c.expectedCounts) << c.cells << " cells, " << c.types << " types";
    }
  }
}

TEST(BoardDealTest, ShuffledOrderDecidesWhichTypesGetTheExtraGroup) {
  // Picks: the type shuffle takes item 3, then 1, then 2 and 4; the deal draws the first card.
  std::vector<const ItemData*> items{Item(1), Item(2), Item(3), Item(4)};
  auto records = ReadTileRecords({Block(18, 1)});
  // Once the four picks are used up the script answers 0. Six groups over the order 3, 1, 2, 4
  // leave two over, which go to 3 and 1: six tiles each against three.
  ScriptedRandom random({2, 0, 0, 0});
  ASSERT_TRUE(DealItems(records, items, random));
  auto counts = CountItems(records);
  EXPECT_EQ(counts[Item(3)], 6);
  EXPECT_EQ(counts[Item(1)], 6);
  EXPECT_EQ(counts[Item(2)], 3);
  EXPECT_EQ(counts[Item(4)], 3);
  EXPECT_EQ(records[0].itemData, Item(3));  // the deck's first card, drawn by pick 0
}

TEST(BoardDealTest, RefusesCountsThatAreNotWholeTriplesAndEmptyItemLists) {
  auto records = ReadTileRecords({Block(10, 1)});
  ScriptedRandom random;
  EXPECT_FALSE(DealItems(records, {Item(1)}, random));
  // A refusal leaves the records as they were, with no item dealt to some of them.
  for (const auto& r : records) EXPECT_EQ(r.itemData, nullptr);
  auto nine = ReadTileRecords({Block(9, 1)});
  EXPECT_FALSE(DealItems(nine, {}, random));
}

TEST(BoardDealTest, LayerSidesRepeatEveryFourLayers) {
  for (unsigned seed = 0; seed < 20; ++seed) {
    SeededRandom random(seed);
    const auto sides = LayerSides(6, random);
    ASSERT_EQ(sides.size(), 6u);
    EXPECT_EQ(std::set<Side>(sides.begin(), sides.begin() + 4).size(), 4u);
    EXPECT_EQ(sides[4], sides[0]);
    EXPECT_EQ(sides[5], sides[1]);
  }
  // Taking the last of the shrinking pool each time reverses it, so this also pins the pool's own
  // order: TOP, BOTTOM, RIGHT, LEFT.
  ScriptedRandom lastEachTime({3, 2, 1, 0});
  EXPECT_EQ(LayerSides(4, lastEachTime),
            (std::vector<Side>{Side::LEFT, Side::RIGHT, Side::BOTTOM, Side::TOP}));
}

TEST(BoardDealTest, TutorialTilesAreThreeOfOneItemOnLayerOne) {
  std::vector<ItemTileData> records = ReadTileRecords({Block(3, 1), Block(3, 1)});
  // Pick 1 takes the second item, Item(9). A second draw would find the script empty and give
  // Item(4), so one draw must serve all three tiles.
  ScriptedRandom random({1});
  AppendTutorialTiles(records, {Item(4), Item(9)}, random);
  ASSERT_EQ(records.size(), 9u);
  const ItemTileData expected[] = {{1, 100, {0, 0}}, {1, 101, {-1, 0}}, {1, 102, {-2, 0}}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(records[6 + k].floorIndex, expected[k].floorIndex);
    EXPECT_EQ(records[6 + k].indexOnMap, expected[k].indexOnMap);
    EXPECT_EQ(records[6 + k].posTile, expected[k].posTile);
    EXPECT_EQ(records[6 + k].itemData, Item(9));
  }
}

TEST(BoardDealTest, TallestColumnCountsRowsFromLowestToHighestOverAllLayers) {
  EXPECT_EQ(TallestColumn({Block(2, 8)}), 8);
  // Rows −4 to 4 give 4 − (−4) + 1 = 9, though that column holds just two cells.
  EXPECT_EQ(TallestColumn({Block(2, 3), {{5, -4}, {5, 4}}}), 9);  // a column with a gap
  // With no cells the result is negative rather than 0.
  EXPECT_LT(TallestColumn({{}}), 0);
}

}  // namespace
}  // namespace game::test
