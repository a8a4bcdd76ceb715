/*
 * Answers the deal check with the peek solver. Running out of nodes also gives false, so false
 * does not mean the deal can be solved.
 */
#include "game/solver/FairDealCheck.h"

#include "game/board/rules/DealCheck.h"
#include "game/solver/PeekSolver.h"
#include "game/solver/SolverBoard.h"

namespace game::solver {

bool ProvedUnsolvable(const std::vector<levels::TilePlace>& places, const std::vector<int>& types) {
  return PeekSolve(MakeSolverBoard(places, types), kFairDealNodes).answer ==
         Solvability::kUnsolvable;
}

void InstallFairDealCheck() { SetDealCheck(&ProvedUnsolvable); }

}  // namespace game::solver
