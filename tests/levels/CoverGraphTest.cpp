/*
 * Checks which tiles lie over which others and the order in which a level's tiles are listed.
 * Tiles are placed by layer, cell and offset, with cells 1.2 apart, so an offset of 0.6 is half a
 * tile. The graph test and the pairwise test share one rule: a cover needs a higher layer and a
 * real overlap.
 */
#include <gtest/gtest.h>

#include "game/levels/CoverGraph.h"

namespace game::levels {
namespace {

TEST(CoverGraph, HigherLayersCoverWhatTheirDetectorsOverlap) {
  const std::vector<TilePlace> tiles = {
      {0, {0, 0}, {0.0f, 0.0f}},   // 0: bottom
      {1, {0, 0}, {0.6f, 0.0f}},   // 1: half a tile right of 0
      {2, {0, 0}, {0.0f, 0.6f}},   // 2: over 0 and 1
      {2, {0, 0}, {0.6f, 0.6f}},   // 3: overlaps 2 on the same layer
      {1, {1, 0}, {0.0f, 0.0f}},   // 4: a whole cell right of 0: edges touch only
      {1, {-1, 1}, {0.6f, 0.0f}},  // 5: diagonal neighbour of 0 at (-0.6, 1.2)
  };
  CoverGraph graph = BuildCoverGraph(tiles);
  // Entry i lists the tiles over tile i. Tile 5 is 1.2 above tile 0, so their edges only touch and
  // 5 is missing from the first list.
  const std::vector<std::vector<int>> expected = {{1, 2, 3}, {2, 3}, {}, {}, {3}, {2}};
  EXPECT_EQ(graph.coveredBy, expected);
  EXPECT_EQ(graph.CoverCount(0), 3);
  EXPECT_EQ(graph.CoverCount(2), 0);
}

TEST(CoverGraph, CoverNeedsAStrictlyHigherLayer) {
  TilePlace low{0, {2, 3}, {0.0f, 0.0f}};
  TilePlace high{3, {2, 3}, {0.0f, 0.0f}};
  EXPECT_TRUE(Covers(high, low));
  EXPECT_FALSE(Covers(low, high));
  EXPECT_FALSE(Covers(low, low));
}

TEST(CoverGraph, BoardTilesComeInGenerationOrderWithLevel1sGuidedTilesLast) {
  LevelLayout layout;
  layout.level = 1;
  layout.layers = {{"Floor1", {0, 0}, {{1, 1}, {0, 1}, {2, 0}}},
                   {"Floor2", {0.6f, 0}, {{3, 0}, {3, -1}, {4, -1}}}};
  std::vector<std::pair<int, std::array<int, 2>>> order;
  for (const TilePlace& p : BoardTilePlaces(layout)) order.push_back({p.floorIndex, p.cell});
  // Within a layer, rows run from the lowest y up and x ascends in each row, whatever the order in
  // the layout. The three guided tiles follow on layer 1 and take its offset.
  const std::vector<std::pair<int, std::array<int, 2>>> expected = {
      {0, {2, 0}}, {0, {0, 1}}, {0, {1, 1}},  {1, {3, -1}}, {1, {4, -1}},
      {1, {3, 0}}, {1, {0, 0}}, {1, {-1, 0}}, {1, {-2, 0}}};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(BoardTilePlaces(layout).back().offset, (std::array<float, 2>{0.6f, 0}));

  layout.level = 2;
  EXPECT_EQ(BoardTilePlaces(layout).size(), 6u);
}

}  // namespace
}  // namespace game::levels
