/*
 * Turns trigger events between detectors into a cover count, and the count into the tile's touch
 * and shadow. Covering takes effect at once, while uncovering goes through the tile's delayed
 * SetTouch_Enable. Events are ignored unless this detector's own tile is in FLOOR.
 */
#include "game/board/ItemTileCheckCollision.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "game/board/ItemTile.h"

namespace game {

namespace {
bool OnBoard(const ItemTile& tile) {
  return tile.itemTileState == ConfigTypes::ITEMTILE_STATE::FLOOR;
}
}  // namespace

void ItemTileCheckCollision::OnEnable() { countCollision = 0; }

bool ItemTileCheckCollision::IsDetector(engine::Collider2D& other) const {
  return other.gameObject().CompareTag(kTag);
}

bool ItemTileCheckCollision::IsHigherDetector(engine::Collider2D& other) const {
  const auto* detector = other.gameObject().GetComponent<ItemTileCheckCollision>();
  const ItemTile* otherTile = detector ? detector->itemTile.get() : nullptr;
  return otherTile && otherTile->floorIndex > itemTile->floorIndex;
}

void ItemTileCheckCollision::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!itemTile || !IsDetector(other) || !OnBoard(*itemTile) || !IsHigherDetector(other)) return;
  ++countCollision;
  itemTile->SetTouch_Avaiable(false);
  itemTile->SetShadow_Avaiable(true);
}

void ItemTileCheckCollision::OnTriggerExit2D(engine::Collider2D& other) {
  if (!itemTile || !IsDetector(other) || !OnBoard(*itemTile)) return;
  // With two covers, the first to leave brings the count to 1 and the tile stays shadowed; the
  // second brings it to 0 and requests touch.
  if (IsHigherDetector(other)) --countCollision;
  if (countCollision <= 0) itemTile->SetTouch_Enable();
}

}  // namespace game
