/*
 * Copies the live tiles and bar of a level into the plain board the solver works on, and tells
 * whether the scene is still enough to be read. Both functions only look at the manager's objects.
 * ReadSceneBoard does not test for rest itself, so a caller who needs settled tiles asks
 * IsBoardAtRest first.
 */
#include "game/autoplay/SceneBoard.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/board/GameLevelManager.h"
#include "game/board/ItemTile.h"
#include "game/board/ItemTileSlot.h"
#include "game/levels/BoardGeometry.h"

namespace game {

using ITEMTILE_STATE = ConfigTypes::ITEMTILE_STATE;

namespace {

ItemTile* TileOf(engine::Transform* child) {
  return child ? child->gameObject().GetComponent<ItemTile>() : nullptr;
}

}  // namespace

bool IsBoardAtRest(const GameLevelManager& manager) {
  for (const auto& floor : manager.listFloors) {
    if (!floor) continue;
    for (int i = 0; i < floor->childCount(); ++i)
      if (ItemTile* tile = TileOf(floor->GetChild(i));
          tile && tile->itemTileState != ITEMTILE_STATE::FLOOR &&
          tile->itemTileState != ITEMTILE_STATE::HOVER)
        return false;
  }
  // A tile that has landed does not block, even if its triple has yet to clear.
  for (const auto& slot : manager.listItemSlots)
    if (ItemTile* tile = slot ? slot->itemTile.get() : nullptr;
        tile && tile->itemTileState == ITEMTILE_STATE::MOVE_TO_SLOT)
      return false;
  return true;
}

SceneBoard ReadSceneBoard(const GameLevelManager& manager) {
  SceneBoard scene;
  std::vector<levels::TilePlace> places;
  std::vector<int> faces;
  for (const auto& floor : manager.listFloors) {
    if (!floor) continue;
    const engine::Vec3 offset = floor->localPosition();
    for (int i = 0; i < floor->childCount(); ++i) {
      ItemTile* tile = TileOf(floor->GetChild(i));
      if (!tile || !tile->itemData) continue;
      // The three lists grow together, so index i means the same tile in each; any skip must come
      // before the first push.
      places.push_back({tile->floorIndex, tile->posTile, {offset.x, offset.y}});
      faces.push_back(static_cast<int>(tile->itemData->itemType));
      scene.tiles.push_back(tile);
    }
  }
  scene.board = solver::MakeSolverBoard(places, faces);
  for (const ItemData* item : manager.listItemDataOnMaps)
    scene.board.levelItems.push_back(static_cast<int>(item->itemType));

  std::array<int, solver::kTypeSlots> inBar{};
  std::vector<int> bar;
  for (const auto& slot : manager.listItemSlots) {
    ItemTile* tile = slot ? slot->itemTile.get() : nullptr;
    if (!tile || !tile->itemData) continue;
    int type = static_cast<int>(tile->itemData->itemType);
    bar.push_back(type);
    ++inBar[type];
  }
  // A type with three or more cells clears at the next landing: three of them are gone already.
  for (int type = 1; type < solver::kTypeSlots; ++type) {
    // A bar of 4, 4, 2, 4 becomes just 2. With a fourth 4, one 4 would stay, since a single triple
    // is dropped per type.
    if (inBar[type] < 3) continue;
    for (int drop = 0; drop < 3; ++drop) bar.erase(std::find(bar.begin(), bar.end(), type));
  }
  scene.board.bar = bar;
  return scene;
}

}  // namespace game
