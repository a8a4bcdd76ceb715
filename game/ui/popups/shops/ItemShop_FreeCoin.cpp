/*
 * Ties the claim button to the daily check: Init_ItemShop sets its state, and Claim marks the day,
 * grants the line and tells listeners.
 */
#include "game/ui/popups/shops/ItemShop_FreeCoin.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/profile/Config.h"
#include "game/sound/SoundManager.h"
#include "game/ui/kit/VelaUIButton.h"

namespace game {

void ItemShop_FreeCoin::Start() {
  if (btnBuy) {
    // Interactable only while today's coins wait; the kit's lockout would turn it back on.
    btnBuy->AllowMultipleClicks = true;
    claimToken_ = btnBuy->OnPointerClickCallBack_Completed.Add([this] { Claim(); });
  }
  if (txtCounItem) txtCounItem->SetText(std::to_string(itemShopData.countItem));
}

void ItemShop_FreeCoin::OnDestroy() {
  if (btnBuy) btnBuy->OnPointerClickCallBack_Completed.Remove(claimToken_);
}

void ItemShop_FreeCoin::Init_ItemShop() {
  if (btnBuy) btnBuy->SetInteractable(Config::CheckDaily_FreeCoin());
}

void ItemShop_FreeCoin::Claim() {
  // Checked again here because the button shows only the state at its last refresh.
  if (!Config::CheckDaily_FreeCoin()) return;
  if (btnBuy) btnBuy->SetInteractable(false);
  // The day is marked before the grant, so a repeated call stops at the check above.
  Config::SetDaily_FreeCoin();
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound_Cash();
  Config::BuySucces_ItemShop(itemShopData);
  // Emitted last, so listeners that refresh see the day as taken.
  OnClaimed.Emit();
}

}  // namespace game
