#include "game/board/GameLevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void GameLevelManager::Awake() { instance.Claim(this); }

void GameLevelManager::OnDestroy() { instance.Release(this); }

void GameLevelManager::Start() {}

void GameLevelManager::InitSlotPosition(engine::Vec3 p) {
  posSlotBG = p;
  if (slotBG && slotBG->transform().parent()) {
    engine::Transform& holder = *slotBG->transform().parent();
    holder.SetPosition({0, p.y, 0});
  }
}

bool GameLevelManager::IsItemTileMoveToSlot() const { return listItemSlots.size() < kSlotCount; }

void GameLevelManager::AddItemSlot(ItemTile&) {}

void GameLevelManager::SetMoveItemSlot_Finished(ItemTile&) {}

bool GameLevelManager::CheckGameFinished() const {
  for (const auto& floor : listFloors)
    if (floor && floor->childCount() > 0) return false;
  return true;
}

bool GameLevelManager::CheckGameOver() const { return false; }

bool GameLevelManager::CheckUndoAvaiable() const { return !listCheckUndo_ItemTileSlots.empty(); }

void GameLevelManager::SetUndo() {}

void GameLevelManager::SetUndoAll() {}

void GameLevelManager::SetShuffle() {}

void GameLevelManager::SetSuggest() {}

bool GameLevelManager::CheckSuggestAvaiable() { return false; }

void GameLevelManager::ShowTut1_HandGuild() {}

void GameLevelManager::SetNextTut1(ItemTile&) {}

void GameLevelManager::Revive() {}

}  // namespace game
