#pragma once
// A dealt level played by the fair bot alone, to the end: the board is read afresh before every
// move, as the bot reads the scene, so the bot sees no more than it would in the game.

#include <cstdint>
#include <vector>

#include "game/levels/CoverGraph.h"
#include "game/solver/FairBot.h"
#include "game/solver/SolverBoard.h"

namespace game::solver {

class FairGame {
 public:
  /// `layout` dealt with `faces` (one per tile, in the order of levels::BoardTilePlaces).
  FairGame(const levels::LevelLayout& layout, std::vector<int> faces);

  /// The board as it stands: the tiles still on it and the bar.
  SolverBoard Board() const;
  /// Takes `tile` of Board(); false when the bar fills.
  bool Take(int tile);
  bool Cleared() const { return places_.empty() && bar_.empty(); }

 private:
  std::vector<levels::TilePlace> places_;
  std::vector<int> faces_;
  std::vector<int> bar_;
  std::vector<int> items_;
};

/// Plays `layout` dealt with `faces` with the fair bot, no boosters; true when the board clears.
/// `seed` seeds the bot's samples (each move mixes in the move number).
bool PlayFairGame(const levels::LevelLayout& layout, std::vector<int> faces,
                  std::uint64_t seed = 1);

}  // namespace game::solver
