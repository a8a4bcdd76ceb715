/*
 * Builds the game's opening scene from a camera, the sound services and the loading manager, which
 * gets the log choice from a file-wide flag. The flag is read when the scene is built, so it must
 * be set before then.
 */
#include "game/content/menu/FirstScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/content/MainCamera.h"
#include "game/session/PreLoadScenManager.h"
#include "game/session/SceneNames.h"
#include "game/sound/SoundServices.h"

namespace game::menu {
namespace {

// Held outside the scene, so the choice survives each rebuild of it.
bool keepsLog = false;

void BuildFirstScene() {
  CreateMainCamera({1, 0.95f, 0.84f, 1});
  CreateSoundServices();
  engine::GameObject::Create("PreLoadScenManager")->AddComponent<PreLoadScenManager>()->keepLog =
      keepsLog;
}

}  // namespace

void RegisterFirstScene() { engine::SceneManager::RegisterScene(kFirstScene, BuildFirstScene); }

void SetFirstSceneKeepsLog(bool keep) { keepsLog = keep; }

}  // namespace game::menu
