#pragma once
// The suggestion: a fixed cascade of rules over the bar and the board that picks up to three
// tiles to send to the bar so that a triple forms. It may pick covered tiles when the bar is
// nearly full. It reads the board in the order the board collects it (layers bottom first, each
// layer's tiles in child order) and walks it from the end, so the first tile met of a type is
// the top-most, latest one.

#include <string>
#include <vector>

#include "game/board/rules/ItemData.h"
#include "game/board/rules/SlotBarRules.h"

namespace game {

struct SuggestTile {
  const ItemData* itemData = nullptr;
  /// Whether the tile can be touched (nothing covers it).
  bool open = false;
};

struct SuggestResult {
  /// Indices into the board list, in the order the tiles are to be sent; empty: no suggestion.
  std::vector<int> tiles;
  /// The cascade's diagnostic lines, in order.
  std::vector<std::string> log;
};

/// Runs the cascade over the bar (left to right) and the board tiles.
SuggestResult AI_Suggest(const BarItems& bar, const std::vector<SuggestTile>& board);

}  // namespace game
