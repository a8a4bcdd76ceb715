#include "game/ui/popups/shops/ItemShopIAP.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/LumenSdk.h"
#include "game/ui/kit/VelaUIButton.h"

namespace game {

void ItemShopIAP::Start() {
  if (!btnBuy) return;
  // The button's state follows the session (a purchase in flight disables it); the kit's own
  // lockout would turn it back on when the click animation ends.
  btnBuy->AllowMultipleClicks = true;
  buyToken_ = btnBuy->OnPointerClickCallBack_Start.Add([this] { TouchBuy(); });
}

void ItemShopIAP::OnDestroy() {
  if (btnBuy) btnBuy->OnPointerClickCallBack_Start.Remove(buyToken_);
}

void ItemShopIAP::Bind(const CoinOffer& value, std::shared_ptr<engine::Sprite> icon) {
  offer = value;
  if (offerIcon) {
    offerIcon->SetEnabled(icon != nullptr);
    offerIcon->sprite = std::move(icon);
  }
  if (txtCoinCount) txtCoinCount->SetText(std::to_string(value.Coins()));
  if (txtPrice) txtPrice->SetText(value.Price());
  InitIAP();
}

void ItemShopIAP::InitIAP() {
  if (!btnBuy) return;
  LumenSdk* session = LumenSdk::Instance.get();
  btnBuy->SetInteractable(offer.has_value() && session && session->CanBuy());
}

void ItemShopIAP::TouchBuy() {
  if (!offer) return;
  if (LumenSdk* session = LumenSdk::Instance.get()) session->Buy(*offer);
}

}  // namespace game
