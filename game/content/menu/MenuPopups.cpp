/*
 * Builds the menu's popups on one canvas and stores each popup's game object, not its component,
 * in the menu manager. The build order is also the stacking order, since later siblings draw over
 * earlier ones.
 */
#include "game/content/menu/MenuPopups.h"

#include "engine/core/GameObject.h"
#include "game/content/popups/RewardPopups.h"
#include "game/content/popups/SelectionPopups.h"
#include "game/content/popups/ShopPopups.h"
#include "game/session/MenuManager.h"
#include "game/ui/popups/rewards/ChestPopup.h"
#include "game/ui/popups/rewards/RewardPopup.h"
#include "game/ui/popups/selection/LevelPopup.h"
#include "game/ui/popups/selection/SettingPopup.h"
#include "game/ui/popups/shops/ShopPopup2.h"

namespace game {

void BuildMenuPopups(MenuManager& menu, engine::Transform& canvas) {
  // The builder's result is dereferenced at once, so it has to return a live popup.
  menu.levelPopup = &BuildLevelPopup(canvas)->gameObject();
  menu.settingPopup = &BuildSettingPopup(canvas)->gameObject();
  menu.rewardPopup = &BuildRewardPopup(canvas)->gameObject();
  menu.chestPopup = &BuildChestPopup(canvas)->gameObject();
  // Last, so the coin shop shows over any popup that opens it.
  menu.shopPopup = &BuildShopPopup(canvas, true)->gameObject();
}

}  // namespace game
