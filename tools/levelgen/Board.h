#pragma once
// A board while the level tool builds it: layers of tile centres on the half-tile lattice, where
// (hx, hy) is a centre at (0.6 hx, 0.6 hy) level units before the board is centred. A layer's
// centres share one parity (ox, oy): its offset in half tiles, so its tiles never overlap.

#include <array>
#include <vector>

namespace levelgen {

/// The lattice the families draw on: |hx| ≤ kHalfX, |hy| ≤ kHalfY keeps every tile square
/// inside the board rectangle once the board is centred in it.
inline constexpr int kHalfX = 8;
inline constexpr int kHalfY = 9;

struct BoardLayer {
  int ox = 0, oy = 0;                       ///< offset in half tiles, 0 or 1
  std::vector<std::array<int, 2>> centres;  ///< (hx, hy), hx ≡ ox and hy ≡ oy (mod 2)
};

using Board = std::vector<BoardLayer>;

/// Number of tiles on `board`.
int TileCount(const Board& board);

}  // namespace levelgen
