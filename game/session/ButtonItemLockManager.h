#pragma once
// ButtonItemLockManager: the look of one booster button — its open pictures while the booster
// is usable, its padlock pictures while it is locked for this level, or the badge inviting the
// player to add boosters.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class ButtonItemLockManager : public engine::Component {
 public:
  ButtonItemLockManager() = default;
  bool operator==(const ButtonItemLockManager&) const = default;

  /// Shown while the booster is unlocked.
  std::vector<engine::Ref<engine::GameObject>> listObj_Opens;
  /// Shown while the booster is locked (padlock look).
  std::vector<engine::Ref<engine::GameObject>> listObj_Locks;
  /// Badge inviting the player to add boosters.
  engine::Ref<engine::GameObject> addObj;

  /// The locked look (isLock) or the open one; the add badge is hidden either way.
  void ShowButtonItem_Lock(bool isLock);
  /// Hides both looks and shows the add badge.
  void ShowAddIcon();

 protected:
  void Start() override;
};

}  // namespace game
