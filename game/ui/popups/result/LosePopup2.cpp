/*
 * Runs the lose popup as a small sequence of panels. ShowLosePopup resets everything and starts
 * one of two coroutines: the continue offer, or restart and home. A choice on the offer records
 * rewardAction and hides the panel; the panel's hide-completed callback then reads that value and
 * either closes the popup or starts the restart and home sequence.
 */
#include "game/ui/popups/result/LosePopup2.h"

#include "engine/core/Scene.h"
#include "game/board/GameLevelManager.h"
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

void LosePopup2::Awake() { instance.Claim(this); }

void LosePopup2::Start() {
  OnClicksCompleted(this, {{btnContinue_Coin.get(), &LosePopup2::TouchContinue},
                           {btnNoThanks.get(), &LosePopup2::TouchNoThanks},
                           {btnRestart.get(), &LosePopup2::TouchRestart},
                           {btnHome.get(), &LosePopup2::TouchHome}});
  // Both paths out of the offer finish in this callback, so without it the popup would stay open
  // after the panel has gone.
  if (popupReward)
    popupReward->HideBehavior.onCallback_Completed.Add([this] { PopupReward_HideView_Finished(); },
                                                       this);
}

// Undoes Start's subscriptions, which are tied to `this`, so no button or panel calls into a
// destroyed popup.
void LosePopup2::OnDestroy() {
  RemoveClickHandlers(this,
                      {btnContinue_Coin.get(), btnNoThanks.get(), btnRestart.get(), btnHome.get()});
  if (popupReward) popupReward->HideBehavior.onCallback_Completed.RemoveAll(this);
  instance.Release(this);
}

void LosePopup2::ShowLosePopup(int _level, bool _isRevive) {
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound_GameOver();
  level = _level;
  isRevive = _isRevive;
  isChosen = false;
  gameObject().SetActive(true);
  SetActive(lockGroup, true);
  SetActive(popupReward, false);
  SetActive(btnContinue_Coin, false);
  SetActive(btnNoThanks, false);
  SetActive(popupAction, false);
  SetActive(btnRestart, false);
  SetActive(btnHome, false);
  // Ends a sequence left from an earlier showing; its pending waits could otherwise reveal buttons
  // in the middle of the new one.
  StopAllCoroutines();
  StartCoroutine(_isRevive ? ActionSequence() : ContinueSequence());
}

engine::Coroutine LosePopup2::ContinueSequence() {
  co_await engine::WaitForSeconds(0.1f);
  ShowElement(popupReward);
  co_await engine::WaitForSeconds(0.1f);
  ShowElement(btnContinue_Coin);
  // The lock drops 0.2 s after the start, when continue can be tapped; "no thanks" follows 2.5 s
  // later, at about 2.7 s.
  SetActive(lockGroup, false);
  co_await engine::WaitForSeconds(2.5f);
  ShowElement(btnNoThanks);
}

// Reached directly for a level that has used its continue, or after "no thanks". The lock is
// raised again here because the two routes differ in what ran before.
engine::Coroutine LosePopup2::ActionSequence() {
  SetActive(lockGroup, true);
  ShowElement(popupAction);
  co_await engine::WaitForSeconds(0.1f);
  ShowElement(btnRestart);
  SetActive(lockGroup, false);
  co_await engine::WaitForSeconds(0.1f);
  ShowElement(btnHome);
}

void LosePopup2::TouchContinue() {
  switch (DecideContinue(Config::currCoin, isChosen)) {
    case ContinueOutcome::Ignored:
      return;
    case ContinueOutcome::OpenShop:
      // isChosen stays false on this path, so the player can buy coins and tap continue again in
      // the same showing.
      if (GamePlayManager* controller = GamePlayManager::instance.get())
        controller->OpenShopPopup();
      return;
    case ContinueOutcome::Revive:
      break;
  }
  // Set before paying, so a second tap while the panel is hiding is ignored and the price is taken
  // once. With 130 coins and a price of 100, 30 remain.
  isChosen = true;
  Config::SetCoin(Config::currCoin - ConfigTypes::PRICE_COIN_REVIVE);
  // Has to be set before HideView, because the completed callback chooses its branch from it.
  rewardAction = REWARD_ACTION::REVIVE;
  if (popupReward) popupReward->HideView();
  if (GameLevelManager* board = GameLevelManager::instance.get()) board->Revive();
  if (GamePlayManager* controller = GamePlayManager::instance.get())
    controller->SetRevive_Success();
}

void LosePopup2::TouchNoThanks() {
  // Also covers a "no thanks" button that appears after a paid continue, since ContinueSequence
  // may still be waiting then.
  if (isChosen) return;
  isChosen = true;
  SetActive(lockGroup, true);
  rewardAction = REWARD_ACTION::CLOSE;
  if (popupReward) popupReward->HideView();
}

void LosePopup2::PopupReward_HideView_Finished() {
  if (rewardAction == REWARD_ACTION::REVIVE)
    gameObject().SetActive(false);
  else
    StartCoroutine(ActionSequence());
}

void LosePopup2::TouchRestart() {
  // Raised before the replay is requested and not lowered here, which keeps further taps out while
  // the level restarts.
  SetActive(lockGroup, true);
  if (GamePlayManager* controller = GamePlayManager::instance.get()) controller->SetReplayGame();
}

void LosePopup2::TouchHome() {
  SetActive(lockGroup, true);
  engine::SceneManager::LoadScene("Menu");
}

}  // namespace game
