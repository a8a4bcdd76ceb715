#pragma once
// The fast greedy policy the bot plays samples out with and the peek solver orders its moves
// by. Best first: complete a triple (with the copy that opens most tiles), make a pair whose
// third copy shows, start a triple whose three copies are open, any other pair, anything else;
// a move that leaves five or more in the bar without a clear is marked down, one that fills the
// bar without a clear comes last.

#include "game/solver/BoardState.h"

namespace game::solver {

/// How good taking open tile `tile` looks; higher is better.
int GreedyScore(const BoardState& state, int tile);
/// The open tile with the best score (the first such in the open list); −1 when none is open.
int GreedyMove(const BoardState& state);
/// Plays greedy moves until the board is won or lost; true when won.
bool PlayOut(BoardState& state);

}  // namespace game::solver
