/*
 * Passes a click on the button to the game manager; without either one nothing happens.
 */
#include "game/prototype/WinPopUp.h"

#include "game/prototype/GameManager.h"

namespace game::prototype {

void WinPopUp::Start() {
  if (btnNext) btnNext->OnPointerClickCallBack_Completed.Add([this] { Next(); }, this);
}

void WinPopUp::Next() {
  if (GameManager::instance) GameManager::instance->NextLevel();
}

}  // namespace game::prototype
