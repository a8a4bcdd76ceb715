#pragma once
// The fair bot: it sees what a player sees — open tiles and covered tiles of which some of the
// face shows — and treats faces hidden entirely under higher tiles as unknown. For each of a
// few fillings of the unknown faces consistent with the counts per type, it plays the best few
// candidate moves out with the greedy policy and takes the one that wins most.

#include <cstdint>
#include <random>
#include <vector>

#include "game/solver/SolverBoard.h"

namespace game::solver {

struct FairBotOptions {
  /// Candidate moves played out, best greedy score first.
  int candidates = 6;
  /// Fillings of the unknown faces per move.
  int samples = 10;
  /// Seeds the fillings, so that one board always gives one choice.
  std::uint64_t seed = 1;
};

/// Each tile's face as a player sees it: its type when any of it shows, else kUnknownType.
std::vector<int> VisibleFaces(const SolverBoard& board);

/// `faces` with every unknown face filled so that each type's count on the board and in the bar
/// makes whole triples, extra triples going to the types with fewest copies (the deal spreads
/// the types evenly).
std::vector<int> FillUnknownFaces(const SolverBoard& board, std::vector<int> faces,
                                  std::mt19937_64& random);

struct FairChoice {
  /// The open tile to take; −1 when no tile is open.
  int tile = -1;
  /// Playouts of that move that cleared the board, of how many (0 when it was the only move;
  /// fewer than the samples once every other move fell too far behind to catch up).
  int wins = 0;
  int playouts = 0;
};

/// The fair bot's move on `board`, with how well it played out.
FairChoice FairBotChoose(const SolverBoard& board, const FairBotOptions& options = {});
/// The open tile the fair bot takes on `board`; −1 when no tile is open.
int FairBotMove(const SolverBoard& board, const FairBotOptions& options = {});

}  // namespace game::solver
