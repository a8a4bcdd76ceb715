#pragma once
// Boards for the solver tests: hand-made stacks and dealt levels.

#include <string>
#include <vector>

#include "game/levels/CoverGraph.h"
#include "game/levels/LevelFile.h"
#include "game/solver/BoardState.h"
#include "game/solver/LevelDeal.h"
#include "game/solver/SolverBoard.h"

namespace game::solver::testing {

/// Item type of a letter: 'A' → 1.
inline int TypeOf(char letter) { return letter - 'A' + 1; }

inline std::vector<int> TypesOf(const std::string& letters) {
  std::vector<int> types;
  for (char letter : letters) types.push_back(TypeOf(letter));
  return types;
}

/// One column of tiles, the first letter on top, each tile covering the next.
inline SolverBoard Column(const std::string& topDown) {
  std::vector<std::vector<int>> coveredBy(topDown.size());
  for (std::size_t i = 1; i < topDown.size(); ++i) coveredBy[i] = {static_cast<int>(i) - 1};
  return MakeCoverBoard(TypesOf(topDown), coveredBy);
}

inline levels::LevelLayout ShippedLevel(int level) {
  return levels::LoadLevelFile(std::string(ORCHARD_SOURCE_DIR) + "/assets/DM_Level/Level" +
                               std::to_string(level) + ".json");
}

/// Faces of every tile of `layout` as the game deals them with `seed`.
inline std::vector<int> DealFaces(const levels::LevelLayout& layout, unsigned seed) {
  SeededRandom random(seed);
  return DealLevelFaces(layout, random);
}

/// Replays `moves` from the start of `board`: true when each is open, the bar never fills and
/// the board ends cleared.
inline bool ReplaysToWin(const SolverBoard& board, const std::vector<int>& moves) {
  BoardState state(board);
  for (int tile : moves) {
    if (!state.Open(tile)) return false;
    state.Take(tile);
    if (state.Lost()) return false;
  }
  return state.Won();
}

}  // namespace game::solver::testing
