#pragma once
// The peek solver: it sees every face and searches depth first for a way to clear the board.
// For a fixed deal the bar follows from the set of removed tiles, so a table of dead sets keyed
// by a 64-bit hash of that set prunes states met again. Moves that cannot hurt are taken at once
// (every remaining copy of a type open, with room in the bar for its triple), interchangeable
// open tiles of one type that cover nothing are tried once, and a node cap bounds the work.
// Moves are tried in the greedy policy's order; the search runs in short restarts first, the
// later ones breaking ties differently, each with twice the nodes of the one before.

#include <vector>

#include "game/solver/SolverBoard.h"

namespace game::solver {

enum class Solvability { kSolvable, kUnsolvable, kUnknown };

struct PeekResult {
  Solvability answer = Solvability::kUnknown;
  /// When solvable: tiles to take, in order, that clear the board.
  std::vector<int> moves;
  /// Search nodes visited.
  long nodes = 0;
};

/// Solves `board` (every face known) from its bar; "unknown" once `nodeCap` nodes are spent.
PeekResult PeekSolve(const SolverBoard& board, long nodeCap = 2'000'000);

}  // namespace game::solver
