/*
 * Wires the buy button to a purchase that checks the balance, charges it and then grants the line.
 */
#include "game/ui/popups/shops/ItemShop.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "game/profile/Config.h"
#include "game/sound/SoundManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/notices/NotificationPopup.h"

namespace game {

void ItemShop::Start() {
  if (btnBuy) buyToken_ = btnBuy->OnPointerClickCallBack_Completed.Add([this] { Buy(); });
  // The labels are written once, so later changes to itemShopData don't reach them.
  if (txtCounItem) txtCounItem->SetText("x" + std::to_string(itemShopData.countItem));
  if (txtPrice) txtPrice->SetText(std::to_string(itemShopData.price));
}

void ItemShop::OnDestroy() {
  if (btnBuy) btnBuy->OnPointerClickCallBack_Completed.Remove(buyToken_);
}

void ItemShop::Buy() {
  // Checked before charging, so the balance can't drop below zero; coins equal to the price are
  // enough.
  if (Config::currCoin < itemShopData.price) {
    NotificationPopup::AddNotification(kNotEnoughCoin);
    engine::Debug::LogError(kNotEnoughCoin);
    return;
  }
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound_Cash();
  Config::SetCoin(Config::currCoin - itemShopData.price);
  Config::BuySucces_ItemShop(itemShopData);
  NotificationPopup::AddNotification(kBuySuccess);
}

}  // namespace game
