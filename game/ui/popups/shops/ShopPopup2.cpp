/*
 * Keeps the shop's entries in step with the catalogue and runs its opening. InitIAP fills the list
 * at Start, at later openings and on catalogue changes, copying the first entry when there are too
 * few. OpenPopup raises the lock and starts ShowSequence; the end of the show lowers the lock, and
 * the end of the hide deactivates the shop.
 */
#include "game/ui/popups/shops/ShopPopup2.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/PurchaserManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/kit/WiredElements.h"
#include "game/ui/popups/shops/ItemShopIAP.h"
#include "game/ui/popups/shops/PopupSteps.h"
#include "game/ui/popups/shops/ShopRules.h"

namespace game {

void ShopPopup2::Awake() {
  instance.Claim(this);
  // The shop is reachable through two handles, so OnDestroy has to release both.
  CoinShopScreen::instance.Claim(this);
}

void ShopPopup2::Start() {
  catalogToken_ = PurchaserManager::CatalogChanged.Add([this] { InitIAP(); });
  if (popup) {
    showToken_ = popup->ShowBehavior.onCallback_Completed.Add([this] {
      if (lockGroup) lockGroup->SetActive(false);
    });
    hideToken_ =
        popup->HideBehavior.onCallback_Completed.Add([this] { gameObject().SetActive(false); });
  }
  if (btnClose)
    closeToken_ =
        btnClose->OnPointerClickCallBack_Completed.Add([this] { LockAndHide(lockGroup, popup); });
  InitIAP();
}

void ShopPopup2::OnDestroy() {
  Unwire();
  instance.Release(this);
  CoinShopScreen::instance.Release(this);
}

void ShopPopup2::Unwire() {
  // CatalogChanged is static and outlives the shop, so a handler left there would call a destroyed
  // object. The token is empty if Start never ran.
  if (catalogToken_) PurchaserManager::CatalogChanged.Remove(*catalogToken_);
  if (popup) {
    popup->ShowBehavior.onCallback_Completed.Remove(showToken_);
    popup->HideBehavior.onCallback_Completed.Remove(hideToken_);
  }
  if (btnClose) btnClose->OnPointerClickCallBack_Completed.Remove(closeToken_);
}

bool ShopPopup2::IsOpen() const { return gameObject().activeInHierarchy(); }

void ShopPopup2::OpenPopup() {
  // Before the first fill this is skipped, as Start does that one.
  if (offerIcons) InitIAP();
  if (LumenSdk* session = LumenSdk::Instance.get()) session->RefreshCatalog();
  // Blocks taps until the show completes.
  if (lockGroup) lockGroup->SetActive(true);
  gameObject().SetActive(true);
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound_Popup();
  // Ends a sequence still running from an earlier opening, so two never overlap.
  StopAllCoroutines();
  StartCoroutine(ShowSequence());
}

engine::Coroutine ShopPopup2::ShowSequence() {
  Deactivate({ObjectOf(popup), ObjectOf(btnClose)});
  co_await engine::WaitForSeconds(0.1f);
  if (scrollView) {
    // Leftover scroll speed would otherwise carry the list away from the top just set.
    scrollView->StopMovement();
    if (engine::RectTransform* content = scrollView->content.get()) {
      engine::Vec2 at = content->anchoredPosition();
      content->SetAnchoredPosition({at.x, 0});
    }
  }
  if (popup) popup->ShowView();
  co_await engine::WaitForSeconds(0.1f);
  ShowElement(btnClose);
}

void ShopPopup2::InitIAP() {
  // Must happen before the first Bind, which overwrites the entries' own pictures. An entry
  // without a picture adds null, so positions still match the list.
  if (!offerIcons) {
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    for (const auto& entry : listItemShopIAPs)
      icons.push_back(entry && entry->offerIcon ? entry->offerIcon->sprite : nullptr);
    offerIcons = std::move(icons);
  }
  const std::vector<CoinOffer>& offers = PurchaserManager::Offers();
  if (listItemShopIAPs.empty() || !listItemShopIAPs.front()) {
    if (!offers.empty())
      engine::Debug::LogError("ShopPopup2 '" + name() +
                              "' has no first entry to copy: give listItemShopIAPs one entry.");
    return;
  }
  // Refers to the entry itself, not its slot in the vector, so it stays valid when push_back
  // reallocates.
  ItemShopIAP& first = *listItemShopIAPs.front();
  // With 1 entry and 4 offers, 3 copies are added.
  while (listItemShopIAPs.size() < offers.size()) {
    engine::GameObject* copy = engine::Instantiate(first.gameObject(), first.transform().parent());
    listItemShopIAPs.push_back(copy->GetComponent<ItemShopIAP>());
  }
  const std::vector<std::shared_ptr<engine::Sprite>>& icons = *offerIcons;
  for (std::size_t i = 0; i < listItemShopIAPs.size(); ++i) {
    ItemShopIAP* entry = listItemShopIAPs[i].get();
    if (!entry) continue;
    const bool shown = i < offers.size();
    entry->gameObject().SetActive(shown);
    if (!shown) continue;
    // The limit is the number of captured pictures, not of entries, so copies add no icons. No
    // index means a null picture, which Bind hides.
    std::optional<std::size_t> at = shops::OfferIconIndex(offers[i].Icon(), icons.size());
    entry->Bind(offers[i], at ? icons[*at] : nullptr);
  }
}

}  // namespace game
