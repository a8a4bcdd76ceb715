#pragma once
// A board as the solvers read it: each tile's item type, which tiles cover it (the rule the
// cover detectors apply), which higher squares hide each quarter of its picture, and the bar.

#include <array>
#include <vector>

#include "game/levels/BoardGeometry.h"
#include "game/levels/LevelLayout.h"

namespace game::solver {

/// Item types are 1–20; 0 marks a face the reader does not know.
inline constexpr int kUnknownType = 0;
inline constexpr int kTypeSlots = 21;
/// Cells of the bar; a bar this full without a triple is lost.
inline constexpr int kBarCells = 7;

struct SolverBoard {
  /// Item type of each tile on the board.
  std::vector<int> types;
  /// For each tile, the tiles that cover it (the cover detector's count on a settled board).
  std::vector<std::vector<int>> coveredBy;
  /// For each tile and each quarter of its square (0.6 units a side), the higher tiles whose
  /// squares lie over that quarter. A tile whose four quarters all lie under tiles still on the
  /// board shows nothing of its face.
  std::vector<std::array<std::vector<int>, 4>> hiddenBy;
  /// Item types in the bar, left to right; the bar holds no triple.
  std::vector<int> bar;
  /// The level's item types, for guessing faces nobody can see.
  std::vector<int> levelItems;

  /// Derived by Index: for each tile, the tiles it covers, and the (tile, quarter) pairs it hides.
  std::vector<std::vector<int>> covers;
  std::vector<std::vector<std::array<int, 2>>> hides;

  /// Fills `covers` and `hides` from `coveredBy` and `hiddenBy`.
  void Index();

  int TileCount() const { return static_cast<int>(types.size()); }
};

/// The board of tiles at `places` with faces `types` (one per place) and an empty bar.
SolverBoard MakeSolverBoard(const std::vector<levels::TilePlace>& places,
                            const std::vector<int>& types);

/// A board given by its cover lists, each cover hiding the whole face below it.
SolverBoard MakeCoverBoard(std::vector<int> types, std::vector<std::vector<int>> coveredBy,
                           std::vector<int> bar = {});

/// The board of `layout` (its tiles in generation order) dealt with `types`.
SolverBoard MakeLevelBoard(const levels::LevelLayout& layout, const std::vector<int>& types);

}  // namespace game::solver
