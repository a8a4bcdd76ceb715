/*
 * Slides a bar cell to its index and, on a match, destroys it once its tile's clear animation has
 * ended.
 */
#include "game/board/ItemTileSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/board/ItemTile.h"

namespace game {

engine::Vec3 ItemTileSlot::SlotPosition(int i) {
  // Cell 3 is the centre of the seven: index 0 lies three tile sizes to the left, index 6 three to
  // the right.
  return {ItemTile::TILE_SIZE * float(i - 3), 0, 0};
}

void ItemTileSlot::ResetPosSlot(int i) {
  if (ItemTile* tile = itemTile.get()) tile->SetOrderLayer_Move(i);
  engine::Tweens::Kill(&transform());
  moveResetPosSlot_Sequence =
      engine::Tweens::Sequence(this)
          .SetTarget(&transform())
          .Insert(0, engine::Tweens::LocalMove(transform(), SlotPosition(i), 0.2f)
                         .SetEase(engine::Ease::OutQuad));
}

void ItemTileSlot::SetItemSlot_Match3() {
  if (ItemTile* tile = itemTile.get())
    tile->SetItemTile_Match3([this] { ItemTileSlot_Match3_CallBack(); });
  else
    ItemTileSlot_Match3_CallBack();
}

void ItemTileSlot::ItemTileSlot_Match3_CallBack() { engine::Destroy(&gameObject()); }

}  // namespace game
