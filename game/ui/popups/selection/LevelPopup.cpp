/*
 * Runs the level list popup from opening to its hidden state. Both ways out go through Leave,
 * which notes the action and starts the hide; the hide's completion callback then acts on that
 * note. Loading the game scene therefore waits for the hide, whereas resuming a running game does
 * not.
 */
#include "game/ui/popups/selection/LevelPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/profile/Config.h"
#include "game/session/GamePlayManager.h"
#include "game/ui/popups/selection/LevelListRules.h"
#include "game/ui/popups/selection/PopupSteps.h"

namespace game {

void LevelPopup::Awake() { instance.Claim(this); }

void LevelPopup::OnDestroy() { instance.Release(this); }

void LevelPopup::Start() {
  if (btnClose) btnClose->OnPointerClickCallBack_Completed.Add([this] { TouchClose(); });
  if (popup) popup->HideBehavior.onCallback_Completed.Add([this] { OnPopupHidden(); });
}

void LevelPopup::ShowLevelPopup() {
  gameObject().SetActive(true);
  if (txtCounStar) txtCounStar->SetText(StarTotalText(Config::GetCountStars()));
  ShowPopupSteps(*this, lockGroup, popup, btnClose);
  // On a first opening the grid may have no levels yet; it then keeps this request until they
  // arrive.
  if (gridLevels) gridLevels->ScrollToLevel(Config::currLevel);
}

void LevelPopup::SelectLevel(const InfoLevel& info) {
  infoLevelSelect = info;
  Leave(LEVELPOPUP_ACTION_TYPE::SelectLevel);
}

void LevelPopup::TouchClose() {
  Leave(LEVELPOPUP_ACTION_TYPE::Close);
  GamePlayManager* game = GamePlayManager::instance.get();
  // Only a controller that is active and enabled is resumed; opened from the menu without one, the
  // popup just closes.
  if (game && game->isActiveAndEnabled()) game->SetUnPause();
}

void LevelPopup::Leave(LEVELPOPUP_ACTION_TYPE action) {
  // Set before the hide starts, because OnPopupHidden reads it to choose between loading a level
  // and merely closing.
  typeAction = action;
  if (lockGroup) lockGroup->SetActive(true);
  if (popup) popup->HideView();
}

void LevelPopup::OnPopupHidden() {
  if (typeAction == LEVELPOPUP_ACTION_TYPE::SelectLevel) {
    // The choice is handed over through Config, so both values are written before the scene load
    // is requested.
    Config::isSelectLevel = true;
    Config::currSelectLevel = infoLevelSelect.level;
    engine::SceneManager::LoadScene("Play");
  }
  gameObject().SetActive(false);
}

}  // namespace game
