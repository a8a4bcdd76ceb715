/*
 * Applies the log and frame-rate settings before requesting the loading scene, so both are set
 * when its load begins.
 */
#include "game/session/PreLoadScenManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace game {

void PreLoadScenManager::Start() {
  if (!keepLog) engine::Debug::SetEnabled(false);
  engine::Application::SetTargetFrameRate(60);
  engine::SceneManager::LoadSceneAsync(kLoadScene);
}

}  // namespace game
