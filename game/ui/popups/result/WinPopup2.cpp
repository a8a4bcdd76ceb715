/*
 * Turns a win into saved progress first and into animation second. ShowWinPopup computes and
 * stores the stars, resets the widgets and starts Reveal, which brings them back in timed steps.
 * The two exit buttons share GrantCoinReward, guarded by rewardClaimed, before they leave.
 */
#include "game/ui/popups/result/WinPopup2.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/profile/Config.h"
#include "game/session/GamePlayManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/kit/WiredElements.h"
#include "game/ui/popups/result/PopupSteps.h"
#include "game/ui/popups/result/ResultRules.h"

namespace game {

using namespace result;

void WinPopup2::Awake() { instance.Claim(this); }

void WinPopup2::Start() {
  OnClicksCompleted(this, {{btnNextLevel.get(), &WinPopup2::TouchNextLevel},
                           {btnHome.get(), &WinPopup2::TouchHome}});
}

void WinPopup2::OnDestroy() {
  RemoveClickHandlers(this, {btnNextLevel.get(), btnHome.get()});
  instance.Release(this);
}

void WinPopup2::ShowWinPopup(int _level, int _countStar, int) {
  rewardClaimed = false;
  level = _level;
  countStar = _countStar;
  // The old coinValue goes in as the fallback: a star count outside 1 to 3 leaves it as it was.
  coinValue = WinCoins(_countStar, coinValue);
  // Measured against the won level's own record, read before this win is recorded.
  addStar = ChestStarsAdded(_countStar, Config::LevelStar(_level));
  Config::SetLevelStar(_level, _countStar);
  // Just the improvement is added: a record of 1 beaten with 3 stars raises the chest by 2.
  Config::SetChestCountStar(Config::GetChestCountStar() + addStar);
  if (txtCoinValue) txtCoinValue->SetText("+" + std::to_string(coinValue));

  gameObject().SetActive(true);
  SetActive(lockGroup, true);
  SetActive(popupReward, false);
  SetActive(btnClaim, false);
  SetActive(popupAction, false);
  SetActive(btnNextLevel, false);
  SetActive(btnHome, false);
  for (const auto& star : listStars) SetActive(star, false);
  StopAllCoroutines();
  StartCoroutine(Reveal());
}

// With three stars lit, the panel shows at 0.1 s, the stars at 0.5, 0.6 and 0.7 s, the next button
// at 0.9 s as the lock drops, and home at 1.0 s.
engine::Coroutine WinPopup2::Reveal() {
  co_await engine::WaitForSeconds(0.1f);
  ShowElement(popupReward);
  co_await engine::WaitForSeconds(0.4f);
  const int shown = ShownStars(countStar, static_cast<int>(listStars.size()));
  for (int i = 0; i < shown; ++i) {
    if (i > 0) co_await engine::WaitForSeconds(0.1f);
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound_Win();
    ShowElement(listStars[i]);
  }
  co_await engine::WaitForSeconds(0.2f);
  ShowElement(btnNextLevel);
  SetActive(lockGroup, false);
  co_await engine::WaitForSeconds(0.1f);
  ShowElement(btnHome);
}

void WinPopup2::GrantCoinReward() {
  if (rewardClaimed) return;
  // Set before paying, so a later tap on either exit button returns early.
  rewardClaimed = true;
  if (coinValue > 0) Config::SetCoin(Config::currCoin + coinValue);
}

void WinPopup2::TouchNextLevel() {
  GrantCoinReward();
  SetActive(lockGroup, true);
  if (GamePlayManager* controller = GamePlayManager::instance.get()) controller->SetNextGame();
}

void WinPopup2::TouchHome() {
  GrantCoinReward();
  SetActive(lockGroup, true);
  engine::SceneManager::LoadScene("Menu");
}

}  // namespace game
