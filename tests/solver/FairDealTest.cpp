/*
 * Compares deals made with and without a solvability check, starting from equal random streams. A
 * small tower of tiles supplies deals that are often enough hopeless, so dealing again can be seen
 * to happen, to stop and to repeat. Shipped levels cover the other side: a deal the solver can win
 * must come through untouched. The helpers turn dealt records into the places and types that the
 * solver takes, and both lists must stay in record order.
 */
#include <gtest/gtest.h>

#include "SolverFixtures.h"
#include "game/board/rules/BoardDeal.h"
#include "game/board/rules/DealCheck.h"
#include "game/solver/FairDealCheck.h"
#include "game/solver/PeekSolver.h"

namespace game::solver {
namespace {

std::vector<const ItemData*> Items(const std::vector<int>& values) {
  std::vector<const ItemData*> items;
  for (int value : values) items.push_back(ItemData::OfValue(value));
  return items;
}

std::vector<int> Types(const std::vector<ItemTileData>& records) {
  std::vector<int> types;
  for (const ItemTileData& record : records) types.push_back(int(record.itemData->itemType));
  return types;
}

/// Twelve tiles stacked on one cell, four types: a deal whose top seven hold no triple is lost
/// whatever the player does.
std::vector<ItemTileData> Tower() {
  // With four types, seven tiles can avoid a triple, as in 2 + 2 + 2 + 1.
  std::vector<ItemTileData> records;
  for (int floor = 0; floor < 12; ++floor) records.emplace_back(floor, floor + 1, Cell{0, 0});
  return records;
}

// Offsets are left at zero, which suits the tower; a level with shifted layers must fill them in
// afterwards.
std::vector<levels::TilePlace> Places(const std::vector<ItemTileData>& records) {
  std::vector<levels::TilePlace> places;
  for (const ItemTileData& r : records) places.push_back({r.floorIndex, r.posTile, {0, 0}});
  return places;
}

// The types are in record order, so they line up with Places(Tower()).
struct Dealt {
  std::vector<int> types;
  int redeals = 0;
};

// Each call builds its own tower and generator, so equal seeds start from equal states. A null
// check gives the plain deal to compare against.
Dealt DealTower(unsigned seed, const DealCheck& check) {
  std::vector<ItemTileData> records = Tower();
  SeededRandom random(seed);
  int redeals = DealItemsFairly(records, Items({1, 2, 3, 4}), random, {}, check);
  return {Types(records), redeals};
}

TEST(FairDeal, AProvedUnsolvableDealIsDealtAgainFromTheSameStreamAndRepeats) {
  int redealt = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Dealt plain = DealTower(seed, nullptr);
    Dealt fair = DealTower(seed, &ProvedUnsolvable);
    bool unsolvable = ProvedUnsolvable(Places(Tower()), plain.types);
    // The plain deal is also the fair deal's first attempt, so its verdict alone decides whether a
    // redeal must follow.
    EXPECT_EQ(fair.redeals > 0, unsolvable);
    if (!unsolvable) {
      EXPECT_EQ(fair.types, plain.types);
      continue;
    }
    ++redealt;
    EXPECT_NE(fair.types, plain.types);
    // Redeals are capped, so at kMostRedeals the last deal may stand even if it is unsolvable too.
    EXPECT_TRUE(fair.redeals == kMostRedeals || !ProvedUnsolvable(Places(Tower()), fair.types));
    Dealt again = DealTower(seed, &ProvedUnsolvable);
    EXPECT_EQ(again.types, fair.types);
    EXPECT_EQ(again.redeals, fair.redeals);
  }
  EXPECT_GT(redealt, 0) << "the tower should lose with some of these deals";
}

TEST(FairDeal, NeverChangesASolvableDealOfAShippedLevel) {
  for (int level : {2, 9, 25, 60}) {
    levels::LevelLayout layout = testing::ShippedLevel(level);
    // Both lists are indexed by layer; offsets is later read by a record's floorIndex.
    std::vector<std::vector<Cell>> layerCells;
    std::vector<std::array<float, 2>> offsets;
    for (const levels::LevelLayer& layer : layout.layers) {
      layerCells.push_back(layer.cells);
      offsets.push_back(layer.offset);
    }
    std::vector<const ItemData*> items = Items(layout.items);
    for (unsigned seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
      std::vector<ItemTileData> plain = ReadTileRecords(layerCells), fair = plain;
      // Two generators with one seed, because a shared one would have moved on before the second
      // deal.
      SeededRandom plainRandom(seed), fairRandom(seed);
      ASSERT_TRUE(DealItems(plain, items, plainRandom));
      std::vector<levels::TilePlace> places = Places(plain);
      for (std::size_t i = 0; i < places.size(); ++i)
        places[i].offset = offsets[plain[i].floorIndex];
      // This passes over boards the solver leaves unknown as well as unsolvable ones, since only a
      // proven win obliges the deal to stay.
      if (PeekSolve(MakeSolverBoard(places, Types(plain))).answer != Solvability::kSolvable)
        continue;
      EXPECT_EQ(DealItemsFairly(fair, items, fairRandom, offsets, &ProvedUnsolvable), 0);
      EXPECT_EQ(fair, plain);
    }
  }
}

}  // namespace
}  // namespace game::solver
