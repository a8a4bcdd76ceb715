/*
 * Plays a dealt level by building a new solver board from the remaining tiles before each move, so
 * a tile number holds only for the Board() it came from.
 */
#include "game/solver/FairGame.h"

#include <algorithm>

namespace game::solver {

FairGame::FairGame(const levels::LevelLayout& layout, std::vector<int> faces)
    : places_(levels::BoardTilePlaces(layout)), faces_(std::move(faces)), items_(layout.items) {}

SolverBoard FairGame::Board() const {
  SolverBoard board = MakeSolverBoard(places_, faces_);
  board.bar = bar_;
  board.levelItems = items_;
  return board;
}

bool FairGame::Take(int tile) {
  int type = faces_[tile];
  // Erasing from both lists keeps them aligned and shifts later tiles down: after taking 2, tile 5
  // becomes 4.
  places_.erase(places_.begin() + tile);
  faces_.erase(faces_.begin() + tile);
  bar_.push_back(type);
  if (std::count(bar_.begin(), bar_.end(), type) == 3) std::erase(bar_, type);
  // Measured after the clear, so a triple completed in the last cell does not lose.
  return bar_.size() < kBarCells;
}

bool PlayFairGame(const levels::LevelLayout& layout, std::vector<int> faces, std::uint64_t seed) {
  FairGame game(layout, std::move(faces));
  for (std::uint64_t move = 0; !game.Cleared(); ++move) {
    int tile = FairBotMove(game.Board(), {.seed = seed ^ move});
    if (tile < 0 || !game.Take(tile)) return false;
  }
  return true;
}

}  // namespace game::solver
