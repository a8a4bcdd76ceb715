/*
 * Turns a click on a tile into a request to its level's controller, provided the tile's two flags
 * allow it.
 */
#include "game/prototype/Tile.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/prototype/LevelController.h"
#include "game/prototype/rules/PrototypeRules.h"

namespace game::prototype {

void Tile::Awake() {
  if (engine::Transform* parent = transform().parent())
    floorIndex = FloorIndexOfName(parent->gameObject().name(), floorIndex);
}

void Tile::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>())
    button->onClick.Add([this] { OnClicked(); }, this);
  engine::Vec3 local = transform().localPosition();
  // Stored here because the tile's transform later moves into the bar.
  x = local.x;
  y = local.y;
  isActive = true;
}

void Tile::SetClickAble(bool b) {
  isClickable = b;
  if (shadow) shadow->SetActive(!b);
}

void Tile::OnClicked() {
  if (!isClickable || !isActive) return;
  // The controller sits two parents up, tile to floor to level; if either is missing, the click
  // does nothing.
  engine::Transform* floor = transform().parent();
  engine::Transform* level = floor ? floor->parent() : nullptr;
  if (auto* controller = level ? level->gameObject().GetComponent<LevelController>() : nullptr)
    controller->PutTileToBar(gameObject());
}

}  // namespace game::prototype
