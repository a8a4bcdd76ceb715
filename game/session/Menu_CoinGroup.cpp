/*
 * Adds a tap handler to the coin display, then runs the base start; taps go through MenuManager's
 * live instance, if any.
 */
#include "game/session/Menu_CoinGroup.h"

#include "game/session/MenuManager.h"
#include "game/ui/kit/VelaUIButton.h"

namespace game {

void Menu_CoinGroup::Start() {
  if (btnAddCoin) btnAddCoin->OnPointerClickCallBack_Completed.Add([this] { TouchAddCoin(); });
  CoinGroup::Start();
}

void Menu_CoinGroup::TouchAddCoin() {
  if (MenuManager* menu = MenuManager::instance.get()) menu->OpenShopCoin();
}

}  // namespace game
