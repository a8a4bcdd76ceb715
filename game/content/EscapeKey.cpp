/*
 * Answers a press of Escape by clicking the button of the topmost open popup, or, with no popup
 * open, by pausing the level or asking about quitting. PressTopPopup walks the popup canvas from
 * its last child down and finds the button and input lock through the kTargets table. It returns
 * true once an open popup has taken the key, even if nothing was clicked, and NoPopupOpen runs
 * only when it returns false.
 */
#include "game/content/EscapeKey.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/content/menu/QuitConfirm.h"
#include "game/session/GamePlayManager.h"
#include "game/session/MenuManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/popups/result/LosePopup2.h"
#include "game/ui/popups/result/PausePopup2.h"
#include "game/ui/popups/rewards/ChestPopup.h"
#include "game/ui/popups/rewards/RewardPopup.h"
#include "game/ui/popups/selection/LevelPopup.h"
#include "game/ui/popups/selection/SettingPopup.h"
#include "game/ui/popups/shops/BuyItemPopup.h"
#include "game/ui/popups/shops/ShopPopup2.h"
#include "game/ui/popups/shops/StartPackPopup.h"

namespace game {
namespace {

/// An open popup as Esc sees it: the button Esc presses (none: Esc does nothing) and the input
/// lock that, while up, stops every tap on the popup.
struct EscapeTarget {
  VelaUIButton* button = nullptr;
  const engine::GameObject* lockGroup = nullptr;
};

// With the button's member pointer as a template argument, each popup type yields a plain function
// of the same signature, which lets them share one array. Returning nullopt means "not this popup
// type", unlike a target whose button is null.
template <class Popup, engine::Ref<VelaUIButton> Popup::*Button>
std::optional<EscapeTarget> Target(engine::GameObject& go) {
  const Popup* popup = go.GetComponent<Popup>();
  if (!popup) return std::nullopt;
  return EscapeTarget{(popup->*Button).get(), popup->lockGroup.get()};
}

/// Each popup's close, back or continue button. The lose popup's back is "no thanks" (its
/// continue costs coins), the chest's is its claim; the win popup has none.
constexpr std::optional<EscapeTarget> (*kTargets[])(engine::GameObject&) = {
    Target<PausePopup2, &PausePopup2::btnContinue>,
    Target<LosePopup2, &LosePopup2::btnNoThanks>,
    Target<ShopPopup2, &ShopPopup2::btnClose>,
    Target<BuyItemPopup, &BuyItemPopup::btnClose>,
    Target<StartPackPopup, &StartPackPopup::btnClose>,
    Target<ChestPopup, &ChestPopup::btnClaim>,
    Target<RewardPopup, &RewardPopup::btnClose>,
    Target<LevelPopup, &LevelPopup::btnClose>,
    Target<SettingPopup, &SettingPopup::btnClose>,
};

// An open popup of a type not in the table gets an empty target: it takes the key and nothing is
// clicked.
EscapeTarget TargetOf(engine::GameObject& popup) {
  for (auto target : kTargets)
    if (std::optional<EscapeTarget> found = target(popup)) return *found;
  return {};
}

bool Takes(VelaUIButton* button) {
  return button && button->gameObject().activeInHierarchy() && button->Interactable();
}

}  // namespace

void EscapeKey::Update() {
  if (!engine::Input::GetKeyDown("escape")) return;
  if (!PressTopPopup()) NoPopupOpen();
}

bool EscapeKey::PressTopPopup() {
  if (!popupCanvas) return false;
  for (int i = popupCanvas->childCount() - 1; i >= 0; --i) {
    engine::GameObject& popup = popupCanvas->GetChild(i)->gameObject();
    if (auto* quit = popup.GetComponent<menu::QuitConfirm>()) {
      // Whether the quit question is open shows on its panel, not on its own object. While the
      // panel is hidden the search goes on to the popups below.
      if (!quit->panel || !quit->panel->activeSelf()) continue;
      quit->Dismiss();
      return true;
    }
    if (!popup.activeSelf()) continue;
    const EscapeTarget target = TargetOf(popup);
    // A popup without a lock group counts as unlocked.
    if ((!target.lockGroup || !target.lockGroup->activeSelf()) && Takes(target.button))
      target.button->OnPointerClick();
    // Stops at the topmost open popup even when its button was not clicked, so the key cannot
    // reach a popup hidden beneath it.
    return true;
  }
  return false;
}

void EscapeKey::NoPopupOpen() {
  if (GamePlayManager* play = GamePlayManager::instance.get()) {
    play->TouchPause();
    return;
  }
  MenuManager* menu = MenuManager::instance.get();
  // An open gift panel holds back the quit question; a scene with no MenuManager can still ask it.
  if (!quitConfirm || (menu && menu->giftPanel)) return;
  quitConfirm->Ask();
}

}  // namespace game
