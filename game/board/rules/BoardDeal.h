#pragma once
// Generation of a board: the fly-in side of each layer, the tile records read from the layers'
// occupied cells, the deal of items in groups of three, and level 1's guided tiles.

#include <array>
#include <vector>

#include "game/board/rules/ItemData.h"
#include "game/board/rules/ItemTileData.h"
#include "game/board/rules/RandomSource.h"
#include "game/profile/ConfigTypes.h"

namespace game {

using Cell = std::array<int, 2>;

/// One side per layer: a random order of the four sides, layer i taking entry i mod 4.
std::vector<ConfigTypes::START_MOVE_TYPE> LayerSides(int layerCount, RandomSource& random);

/// The records of every layer's occupied cells: layer by layer, each bottom row first and left
/// to right, with one running `indexOnMap` from 1 over all layers.
std::vector<ItemTileData> ReadTileRecords(const std::vector<std::vector<Cell>>& layerCells);

/// The tallest column over all layers (highest minus lowest occupied row, plus one); −199 when
/// no cell is occupied.
int TallestColumn(const std::vector<std::vector<Cell>>& layerCells);

/// Deals `items` to the records in groups of three: the types in a random order, group g taking
/// type g mod t, each record in turn drawing a random card from what is left. Returns false and
/// deals nothing when the record count is not a multiple of three or there are no items.
bool DealItems(std::vector<ItemTileData>& records, const std::vector<const ItemData*>& items,
               RandomSource& random);

/// Level 1's three extra tiles on layer 1, cells (0,0), (−1,0), (−2,0) with `indexOnMap`
/// 100–102, all of one random item of `items` (not empty).
void AppendTutorialTiles(std::vector<ItemTileData>& records,
                         const std::vector<const ItemData*>& items, RandomSource& random);

}  // namespace game
