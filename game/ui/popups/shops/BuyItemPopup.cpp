/*
 * Drives one sale from opening to close. Opening sets the line on offer, fills the card and starts
 * a timeline that brings in the view, then the buy button, then the close button. Both button
 * handlers and the hide handler are wired in Start; closing only starts the hide, and Finish runs
 * when that hide completes.
 */
#include "game/ui/popups/shops/BuyItemPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/Config.h"
#include "game/session/GamePlayManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/kit/WiredElements.h"
#include "game/ui/notices/NotificationPopup.h"
#include "game/ui/popups/shops/ItemShop.h"
#include "game/ui/popups/shops/PopupSteps.h"

namespace game {

void BuyItemPopup::Start() {
  if (btnClose)
    closeToken_ =
        btnClose->OnPointerClickCallBack_Completed.Add([this] { LockAndHide(lockGroup, popup); });
  if (btnBuy) buyToken_ = btnBuy->OnPointerClickCallBack_Completed.Add([this] { Buy(); });
  if (popup) hideToken_ = popup->HideBehavior.onCallback_Completed.Add([this] { Finish(); });
}

void BuyItemPopup::OnDestroy() {
  // The handlers capture this, so they are taken off before the popup goes away.
  if (btnClose) btnClose->OnPointerClickCallBack_Completed.Remove(closeToken_);
  if (btnBuy) btnBuy->OnPointerClickCallBack_Completed.Remove(buyToken_);
  if (popup) popup->HideBehavior.onCallback_Completed.Remove(hideToken_);
  instance.Release(this);
}

void BuyItemPopup::OpenBuyItemPopup(ConfigTypes::ITEMHELP_TYPE itemType) {
  configItemShop = {Config::ConvertItemHelpTypeToShopItem(itemType), 1, Config::COIN_PRICE_ITEM};
  FillCard();
  gameObject().SetActive(true);
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound_Popup();
  // The lock was raised by the last close and must come down, or the reopened popup would still
  // block taps. The view and buttons stay hidden until the timeline shows them.
  Deactivate({lockGroup.get(), ObjectOf(popup), ObjectOf(btnBuy), ObjectOf(btnClose)});
  ShowTimeline();
}

void BuyItemPopup::ShowTimeline() {
  // Drops a timeline left from an earlier opening, so its late callbacks can't show elements out
  // of turn.
  engine::Tweens::Kill(this);
  engine::Tweens::Sequence(this)
      .SetTarget(this)
      .InsertCallback(0.01f,
                      [this] {
                        if (popup) popup->ShowView();
                      })
      .InsertCallback(0.4f, [this] { ShowElementAfresh(btnBuy); })
      .InsertCallback(1.2f, [this] { ShowElementAfresh(btnClose); });
}

void BuyItemPopup::FillCard() {
  using SHOPITEM = Config::SHOPITEM;
  const SHOPITEM type = configItemShop.shopItemType;
  // Whatever is neither UNDO nor SUGGEST gets the shuffle picture, and the same fallback picks the
  // description below.
  const std::shared_ptr<engine::Sprite>& picture = type == SHOPITEM::UNDO      ? sprite_Undo
                                                   : type == SHOPITEM::SUGGEST ? sprite_Suggest
                                                                               : sprite_Shuffle;
  if (icon) icon->sprite = picture;
  if (txtDes)
    txtDes->SetText(type == SHOPITEM::UNDO      ? kDesUndo
                    : type == SHOPITEM::SUGGEST ? kDesSuggest
                                                : kDesShuffle);
  if (txtCount) txtCount->SetText("x" + std::to_string(configItemShop.countItem) + " ");
}

void BuyItemPopup::Buy() {
  // A balance equal to the price is enough: at a price of 100, 100 coins buy and leave 0, while 99
  // are refused with nothing charged.
  if (Config::currCoin < configItemShop.price) {
    NotificationPopup::AddNotification(kNotEnoughCoin);
    if (GamePlayManager* controller = GamePlayManager::instance.get()) controller->OpenShopPopup();
    return;
  }
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound_Cash();
  Config::SetCoin(Config::currCoin - configItemShop.price);
  Config::BuySucces_ItemShop(configItemShop);
  // Comes after the grant, so counts read here include the new booster.
  if (GamePlayManager* controller = GamePlayManager::instance.get())
    controller->SetUpdate_CountItem();
  NotificationPopup::AddNotification(kBuySuccess);
}

void BuyItemPopup::Finish() {
  // Runs at the end of the hide rather than at the click, so play doesn't resume behind a popup
  // still leaving.
  if (GamePlayManager* controller = GamePlayManager::instance.get()) controller->SetUnPause();
  gameObject().SetActive(false);
}

}  // namespace game
