/*
 * Places tiles on the board and tells whether one tile covers another.
 */
#include "game/levels/BoardGeometry.h"

#include <cmath>

namespace game::levels {

Vec2 TileCentre(std::array<float, 2> layerOffset, std::array<int, 2> cell) {
  return {layerOffset[0] + kTileSize * static_cast<float>(cell[0]),
          layerOffset[1] + kTileSize * static_cast<float>(cell[1])};
}

bool Covers(const TilePlace& upper, const TilePlace& lower) {
  // Tiles on the same floor never cover each other.
  if (upper.floorIndex <= lower.floorIndex) return false;
  Vec2 a = TileCentre(upper.offset, upper.cell);
  Vec2 b = TileCentre(lower.offset, lower.cell);
  // Both axes must be closer than kCoverSize; centres exactly that far apart do not cover.
  return std::fabs(a.x - b.x) < kCoverSize && std::fabs(a.y - b.y) < kCoverSize;
}

}  // namespace game::levels
