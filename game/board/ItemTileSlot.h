#pragma once
// ItemTileSlot: one occupied cell of the bar, carrying its tile as a child. Cells slide to
// their bar index whenever the bar is laid out again, and a cleared cell is destroyed with its
// tile once the tile's clear animation ends.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace game {

class ItemTile;

class ItemTileSlot : public engine::Component {
 public:
  ItemTileSlot() = default;
  bool operator==(const ItemTileSlot&) const = default;

  /// Where bar index i rests under the bar's cell parent.
  static engine::Vec3 SlotPosition(int i);

  engine::Runtime<engine::Ref<ItemTile>> itemTile;
  engine::Runtime<engine::Sequence> moveResetPosSlot_Sequence;

  /// Slides the cell to bar index i over 0.2 s; its tile draws in that cell's order at once.
  void ResetPosSlot(int i);
  /// Starts the tile's clear; the cell and the tile are destroyed when it ends.
  void SetItemSlot_Match3();
  void ItemTileSlot_Match3_CallBack();
};

}  // namespace game
