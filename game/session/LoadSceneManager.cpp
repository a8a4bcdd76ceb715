/*
 * Runs the loading scene as a chain of two coroutines: the first polls the services session once a
 * frame and then fills the profile caches, the second waits out the delay and requests the next
 * scene. The caches must be filled before NextScene() runs, because it chooses by
 * Config::currLevel.
 */
#include "game/session/LoadSceneManager.h"

#include "engine/core/Scene.h"
#include "game/profile/Config.h"
#include "game/session/SceneNames.h"
#include "game/session/ServicesLink.h"
#include "game/sound/MusicManager.h"

namespace game {

void LoadProfileCaches() {
  Config::GetSound();
  Config::GetMusic();
  Config::currCoin = Config::GetCoin();
  Config::GetCurrLevel();
  Config::GetLevelStar();
  // Tested only after GetMusic() above has run, since that call's result is dropped and only its
  // effect on Config counts.
  if (!Config::isMusic) return;
  if (MusicManager* music = MusicManager::instance.get()) music->PlayMusicBG();
}

void LoadSceneManager::Awake() { instance.Claim(this); }

void LoadSceneManager::OnDestroy() { instance.Release(this); }

void LoadSceneManager::Start() {
  StartServicesSession();
  StartCoroutine(WaitForServices());
}

engine::Coroutine LoadSceneManager::WaitForServices() {
  while (!ServicesReady()) co_await engine::NextFrame();
  LoadProfileCaches();
  profileLoaded_ = true;
  StartCoroutine(LoadMenuScene_IEnumerator());
}

engine::Coroutine LoadSceneManager::LoadMenuScene_IEnumerator() {
  co_await engine::WaitForSeconds(MenuDelaySeconds);
  LoadMenuScene();
}

void LoadSceneManager::LoadMenuScene() {
  // The flag is set before the load is requested, so a repeated call cannot request a second one.
  if (isLoadMenu || !ServicesReady()) return;
  isLoadMenu = true;
  engine::SceneManager::LoadSceneAsync(NextScene());
}

std::string LoadSceneManager::NextScene() {
  return Config::currLevel == 1 ? kPlayScene : kMenuScene;
}

LoadSceneManager::Stage LoadSceneManager::stage() const {
  // Tested first because profileLoaded_ stays true once the scene is opening.
  if (isLoadMenu) return Stage::Opening;
  return profileLoaded_ ? Stage::LoadingProfile : Stage::WaitingForServices;
}

}  // namespace game
