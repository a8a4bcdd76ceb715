#pragma once
// The board of the game scene as the bot reads it: the tiles resting on the layers, with their
// cells, layers and faces, and the bar with the triples about to clear left out.

#include <vector>

#include "game/solver/SolverBoard.h"

namespace game {

class GameLevelManager;
class ItemTile;

struct SceneBoard {
  /// Tile i of `board` is `tiles[i]`.
  solver::SolverBoard board;
  std::vector<ItemTile*> tiles;
};

/// Every layer tile of `manager` is at rest and no bar tile is still flying.
bool IsBoardAtRest(const GameLevelManager& manager);

/// Reads the board of `manager`.
SceneBoard ReadSceneBoard(const GameLevelManager& manager);

}  // namespace game
