#pragma once
// The solver's answer to the board's fair-deal check: a deal is proved unsolvable when the peek
// solver says so within a node budget small enough for the largest level to deal without a
// noticeable pause.

#include <vector>

#include "game/levels/BoardGeometry.h"

namespace game::solver {

/// Peek-solver nodes one check may spend.
inline constexpr long kFairDealNodes = 3000;

/// True when the peek solver proves the board of `types` at `places` unsolvable within
/// kFairDealNodes nodes.
bool ProvedUnsolvable(const std::vector<levels::TilePlace>& places, const std::vector<int>& types);

/// Installs ProvedUnsolvable as the board's deal check.
void InstallFairDealCheck();

}  // namespace game::solver
