#pragma once
// One tile of a level as generation produces it, before any tile object exists.

#include <array>

#include "game/board/rules/ItemData.h"

namespace game {

struct ItemTileData {
  /// Layer, 0 = bottom.
  int floorIndex = 0;
  /// Cell of the layer's tile map (x to the right, y up).
  std::array<int, 2> posTile{0, 0};
  /// The dealt item; null until dealt.
  const ItemData* itemData = nullptr;
  /// 1-based running number over all layers in reading order.
  int indexOnMap = 0;

  ItemTileData() = default;
  ItemTileData(int floorIndex, int indexOnMap, std::array<int, 2> posTile)
      : floorIndex(floorIndex), posTile(posTile), indexOnMap(indexOnMap) {}
  bool operator==(const ItemTileData&) const = default;
};

}  // namespace game
