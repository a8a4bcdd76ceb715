/*
 * Runs the starter-pack popup from its entrance to its closing. Start subscribes to the catalogue,
 * the two buttons and the panel's hide callback, and OnDestroy takes those subscriptions back
 * through the stored tokens. ShowStartPack first switches every part off, then ShowTimeline brings
 * the parts in at fixed times on one sequence. The references set on the component may be null, so
 * they are tested before use.
 */
#include "game/ui/popups/shops/StartPackPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/services/PurchaserManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/kit/WiredElements.h"
#include "game/ui/notices/NotificationPopup.h"
#include "game/ui/popups/shops/ItemPack.h"
#include "game/ui/popups/shops/PopupSteps.h"

namespace game {

namespace {
/// The pack's lines come in one after another from this time, this far apart (seconds).
constexpr float kFirstLineAt = 0.15f;
// The third line (index 2) comes in at 0.15 + 2 × 0.08 = 0.31 s.
constexpr float kLineStep = 0.08f;
}  // namespace

void StartPackPopup::Start() {
  catalogToken_ = PurchaserManager::CatalogChanged.Add([this] { InitIAP(); });
  InitIAP();
  InitPacks();
  if (btnClose)
    closeToken_ =
        btnClose->OnPointerClickCallBack_Completed.Add([this] { LockAndHide(lockGroup, popup); });
  if (btnBuy) buyToken_ = btnBuy->OnPointerClickCallBack_Completed.Add([this] { Buy(); });
  if (popup)
    hideToken_ =
        popup->HideBehavior.onCallback_Completed.Add([this] { gameObject().SetActive(false); });
  engine::Debug::Log("Config.IAP_ID.starter_pack.ToString()): " +
                     Config::NameOf(static_cast<Config::IAP_ID>(0)));
}

// The handlers capture this, so they must be gone before the object is; otherwise a later
// catalogue change would call into a destroyed popup.
void StartPackPopup::OnDestroy() {
  PurchaserManager::CatalogChanged.Remove(catalogToken_);
  if (btnClose) btnClose->OnPointerClickCallBack_Completed.Remove(closeToken_);
  if (btnBuy) btnBuy->OnPointerClickCallBack_Completed.Remove(buyToken_);
  if (popup) popup->HideBehavior.onCallback_Completed.Remove(hideToken_);
  instance.Release(this);
}

// Runs again on each catalogue change, which puts the price and the button back to this state.
void StartPackPopup::InitIAP() {
  if (txtPrice) txtPrice->SetText("");
  if (btnBuy) btnBuy->SetInteractable(false);
}

void StartPackPopup::Buy() { NotificationPopup::Show(kPaymentUnavailable); }

void StartPackPopup::InitPacks() {
  const auto& lines = configPackData.configItemShopDatas;
  // Stops at the shorter of the two lists: surplus pack lines are not shown, and surplus widgets
  // are left as they were.
  for (std::size_t i = 0; i < lines.size() && i < listItemPack.size(); ++i)
    if (listItemPack[i]) listItemPack[i]->SetItemPack(lines[i]);
}

void StartPackPopup::ShowStartPack() {
  gameObject().SetActive(true);
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound_Popup();
  // All parts go off before the timeline starts, so that nothing left from an earlier showing is
  // visible ahead of its turn.
  Deactivate({lockGroup.get(), ObjectOf(popup), ObjectOf(btnBuy), ObjectOf(btnClose)});
  for (const auto& line : listItemPack)
    if (line && line->itemPackView) line->itemPackView->gameObject().SetActive(false);
  ShowTimeline();
}

void StartPackPopup::ShowTimeline() {
  // The sequence is targeted at this so that Kill finds it here: reopening during an entrance
  // replaces the old timeline instead of running two.
  engine::Tweens::Kill(this);
  engine::Sequence timeline = engine::Tweens::Sequence(this).SetTarget(this);
  timeline.InsertCallback(0.01f, [this] {
    if (popup) popup->ShowView();
  });
  for (std::size_t i = 0; i < listItemPack.size(); ++i)
    timeline.InsertCallback(kFirstLineAt + kLineStep * static_cast<float>(i), [this, i] {
      if (listItemPack[i]) listItemPack[i]->ShowItemPack();
    });
  // These times don't depend on the number of lines. With twelve lines the last comes in at 1.03
  // s, just after the close button.
  timeline.InsertCallback(0.2f, [this] { ShowElementAfresh(btnBuy); }).InsertCallback(1.0f, [this] {
    ShowElementAfresh(btnClose);
  });
}

}  // namespace game
