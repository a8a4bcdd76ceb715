/*
 * Drives the pause panel from two sides: button clicks choose the way out, and the view's show and
 * hide callbacks finish the job. Opening raises lockGroup and starts a timed sequence, and the
 * finished show lowers the lock again. Continue stores its choice in stateClosePopup and starts
 * the hide, whose callback reads the choice back. Home and restart act in the click handler
 * itself, without a hide.
 */
#include "game/ui/popups/result/PausePopup2.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/profile/Config.h"
#include "game/session/GamePlayManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundSwitches.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/kit/WiredElements.h"
#include "game/ui/popups/result/PopupSteps.h"

namespace game {

using namespace result;

namespace {

// The time scale is restored before the load, so the next scene does not inherit a changed one.
void LeaveTo(const char* scene) {
  engine::Time::SetTimeScale(1);
  engine::SceneManager::LoadScene(scene);
}

// A live controller replays the level itself; without one, loading the Play scene starts it over.
void Restart() {
  engine::Time::SetTimeScale(1);
  if (GamePlayManager* controller = GamePlayManager::instance.get())
    controller->SetReplayGame();
  else
    engine::SceneManager::LoadScene("Play");
}

}  // namespace

void PausePopup2::Start() {
  if (popup) {
    popup->ShowBehavior.onCallback_Completed.Add([this] { Popup_ShowView_Finished(); }, this);
    popup->HideBehavior.onCallback_Completed.Add([this] { Popup_HideView_Finished(); }, this);
  }
  OnClicksCompleted(this, {{btnHome.get(), &PausePopup2::TouchHome},
                           {btnRestart.get(), &PausePopup2::TouchRestart},
                           {btnClose.get(), &PausePopup2::TouchContinue},
                           {btnContinue.get(), &PausePopup2::TouchContinue},
                           {btnSound.get(), &PausePopup2::TouchSound},
                           {btnMusic.get(), &PausePopup2::TouchMusic}});
  ShowIcons();
}

// The handlers capture `this`, so they are removed by the same key they were added with. The time
// scale reset covers a scene that ends while the panel is still open.
void PausePopup2::OnDestroy() {
  RemoveClickHandlers(this, {btnHome.get(), btnRestart.get(), btnClose.get(), btnContinue.get(),
                             btnSound.get(), btnMusic.get()});
  if (popup) {
    popup->ShowBehavior.onCallback_Completed.RemoveAll(this);
    popup->HideBehavior.onCallback_Completed.RemoveAll(this);
  }
  engine::Time::SetTimeScale(1);
}

void PausePopup2::OpenPausePopup(int _level) {
  level = _level;
  gameObject().SetActive(true);
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound_Popup();
  SetActive(lockGroup, true);
  // Drops an earlier opening that is still waiting, so two sequences cannot run on the same panel.
  StopAllCoroutines();
  StartCoroutine(ShowSequence());
}

// The panel appears after 0.1 s and the close button at 0.1 + 0.2 = 0.3 s.
engine::Coroutine PausePopup2::ShowSequence() {
  SetActive(popup, false);
  SetActive(btnClose, false);
  co_await engine::WaitForSeconds(0.1f);
  ShowElement(popup);
  co_await engine::WaitForSeconds(0.2f);
  ShowElement(btnClose);
}

void PausePopup2::Popup_ShowView_Finished() { SetActive(lockGroup, false); }

void PausePopup2::TouchContinue() {
  // Set before the hide starts, because Popup_HideView_Finished switches on it.
  stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
  SetActive(lockGroup, true);
  if (popup) popup->HideView();
}

void PausePopup2::TouchHome() {
  stateClosePopup = STATE_CLOSEPOPUP::HOME;
  SetActive(lockGroup, true);
  LeaveTo("Menu");
}

void PausePopup2::TouchRestart() {
  stateClosePopup = STATE_CLOSEPOPUP::RESTART;
  SetActive(lockGroup, true);
  Restart();
}

void PausePopup2::Popup_HideView_Finished() {
  switch (stateClosePopup) {
    case STATE_CLOSEPOPUP::CONTINNUE:
      engine::Time::SetTimeScale(1);
      if (GamePlayManager* controller = GamePlayManager::instance.get()) controller->SetUnPause();
      break;
    case STATE_CLOSEPOPUP::RESTART:
      Restart();
      break;
    case STATE_CLOSEPOPUP::HOME:
      LeaveTo("Menu");
      break;
    case STATE_CLOSEPOPUP::LEVELSELECT:
      break;
  }
  gameObject().SetActive(false);
  engine::Time::SetTimeScale(1);
}

void PausePopup2::TouchSound() {
  // Toggle first: ShowIcons picks the sprites from the Config switches.
  ToggleSound();
  ShowIcons();
}

void PausePopup2::TouchMusic() {
  ToggleMusic();
  ShowIcons();
}

void PausePopup2::ShowIcons() {
  if (iconSound) iconSound->sprite = Config::isSound ? soundOn : soundOff;
  if (iconMusic) iconMusic->sprite = Config::isMusic ? musicOn : musicOff;
}

}  // namespace game
