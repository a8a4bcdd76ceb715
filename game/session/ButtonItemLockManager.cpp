/*
 * Switches a booster button between its open, locked and add looks by turning whole groups of
 * objects on and off, so that after either public call only one look is showing.
 */
#include "game/session/ButtonItemLockManager.h"

#include "engine/core/GameObject.h"
#include "game/ui/kit/WiredElements.h"

namespace game {
namespace {

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects) SetActive(object, active);
}

}  // namespace

// The badge stays hidden until ShowAddIcon asks for it.
void ButtonItemLockManager::Start() { SetActive(addObj, false); }

void ButtonItemLockManager::ShowButtonItem_Lock(bool isLock) {
  SetAllActive(listObj_Locks, isLock);
  SetAllActive(listObj_Opens, !isLock);
  SetActive(addObj, false);
}

void ButtonItemLockManager::ShowAddIcon() {
  SetAllActive(listObj_Locks, false);
  SetAllActive(listObj_Opens, false);
  SetActive(addObj, true);
}

}  // namespace game
