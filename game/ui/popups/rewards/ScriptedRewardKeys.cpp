/*
 * Polls two keys each frame and asks the game-scene controller to open the matching popup,
 * provided a script runner was found at start.
 */
#include "game/ui/popups/rewards/ScriptedRewardKeys.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/session/GamePlayManager.h"

namespace game {

void ScriptedRewardKeys::Start() {
  // Looked up once: a runner that appears after this Start is not noticed, while the controller is
  // fetched anew on each update.
  scripted_ = engine::FindObjectOfType<engine::ScriptRunner>() != nullptr;
}

void ScriptedRewardKeys::Update() {
  if (!scripted_) return;
  GamePlayManager* controller = GamePlayManager::instance.get();
  if (!controller) return;
  using SHOPITEM = Config::SHOPITEM;
  if (engine::Input::GetKeyDown("f9")) controller->OpenChestPopup(true);
  if (engine::Input::GetKeyDown("f10"))
    controller->OpenRewardPopup({{SHOPITEM::COIN, 25, 0},
                                 {SHOPITEM::UNDO, 1, 0},
                                 {SHOPITEM::SUGGEST, 1, 0},
                                 {SHOPITEM::SHUFFLE, 1, 0}});
}

}  // namespace game
