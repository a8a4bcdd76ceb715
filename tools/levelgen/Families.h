#pragma once
// The layout families of generated levels. Each draws a board from a size (0 = smallest,
// 1 = filling the board rectangle), a number of layers, how much the layers overlap and a seed;
// the same arguments always give the same board.

#include <cstdint>
#include <string_view>

#include "tools/levelgen/Board.h"

namespace levelgen {

enum class Family {
  kPyramid,        ///< shrinking layers, each resting on the one below
  kRings,          ///< stacked rings around a capped centre
  kColumns,        ///< separate towers of different depth
  kHeaps,          ///< one to three rough piles
  kMirror,         ///< a random picture, mirrored left to right
  kPyramidTowers,  ///< a pyramid between two towers
  kHeapInRing,     ///< a pile inside a low ring
};
inline constexpr int kFamilyCount = 7;

/// The family's name as the tool prints it.
std::string_view FamilyName(Family family);

struct BoardShape {
  Family family = Family::kPyramid;
  float size = 0.5f;  ///< 0–1
  int layers = 2;     ///< wanted; a family may draw fewer when the upper ones come out empty
  float overlap = 0;  ///< 0–1: the chance that a layer sits half a tile off diagonally
                      ///< (covering four tiles below) rather than along one axis (two)
  std::uint64_t seed = 0;
};

/// The board of `shape`, empty layers left out.
Board DrawBoard(const BoardShape& shape);

}  // namespace levelgen
