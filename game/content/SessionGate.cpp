#include "game/content/SessionGate.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "game/content/MainCamera.h"
#include "game/content/WallClockPacer.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/services/LumenSdk.h"

namespace game {
namespace {

bool SessionReady() {
  LumenSdk* session = LumenSdk::Instance.get();
  return session && session->Ready();
}

// What the loading scene reads once the session is ready: the settings, the coins (shown, not
// gained: no event, no notice), the level reached and the stars.
void LoadProfileCaches() {
  Config::GetSound();
  Config::GetMusic();
  Config::currCoin = Config::GetCoin();
  Config::GetCurrLevel();
  Config::GetLevelStar();
}

void BuildGate(const std::string& scene) {
  CreateMainCamera({0.98f, 0.93f, 0.8f, 1});
  // The SDK answers on its own threads in wall-clock time.
  engine::GameObject* pacer = engine::GameObject::Create("pacer");
  pacer->AddComponent<WallClockPacer>();
  auto* line = engine::GameObject::Create("txtLoading")->AddComponent<engine::TextMesh>();
  line->text = SessionGate::LoadingText;
  line->fontSize = 48;
  line->color = {0.3f, 0.25f, 0.15f, 1};
  engine::GameObject::Create("SessionGate")->AddComponent<SessionGate>()->scene = scene;
}

}  // namespace

void SessionGate::Start() {
  LumenSdk::StartSession();
  StartCoroutine(OpenWhenReady());
}

engine::Coroutine SessionGate::OpenWhenReady() {
  while (!SessionReady()) co_await engine::NextFrame();
  LoadProfileCaches();
  engine::SceneManager::LoadScene(scene);
}

void RegisterGameScene(const std::string& name, std::function<void()> build) {
  engine::SceneManager::RegisterScene(name, [name, build = std::move(build)] {
    if (LumenSave::Owner())
      build();
    else
      BuildGate(name);
  });
}

}  // namespace game
