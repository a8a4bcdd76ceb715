#pragma once
// Which tiles of a board cover which: the same rule the cover detectors apply on the scene,
// computed from the level data alone, for the solver, the level tool and the tests.

#include <cstddef>
#include <vector>

#include "game/levels/BoardGeometry.h"
#include "game/levels/LevelLayout.h"

namespace game::levels {

struct CoverGraph {
  /// For each tile, the indices of the tiles (on any higher layer) that cover it, ascending.
  std::vector<std::vector<int>> coveredBy;
  /// How many tiles cover `tile`: the count its cover detector holds on a settled board.
  int CoverCount(std::size_t tile) const { return static_cast<int>(coveredBy[tile].size()); }
};

/// The cover graph of `tiles`; indices are positions in `tiles`.
CoverGraph BuildCoverGraph(const std::vector<TilePlace>& tiles);

/// The board's tiles in generation order: layer by layer from the bottom, each layer's rows
/// from the lowest up, each row left to right; level 1 then gets the three guided tiles the
/// game adds on layer 1 (when it has that layer). Index i is the tile named "i".
std::vector<TilePlace> BoardTilePlaces(const LevelLayout& layout);

}  // namespace game::levels
