/*
 * Chooses, each time a game scene is opened, between its real builder and a gate that waits for
 * the session. The gate starts the session, polls it once a frame, loads the profile caches and
 * then loads the same scene name again. That second opening passes through the same owner test,
 * and reaches the real builder if a profile is bound by then.
 */
#include "game/content/SessionGate.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "game/content/MainCamera.h"
#include "game/content/WallClockPacer.h"
#include "game/profile/LumenSave.h"
#include "game/services/LumenSdk.h"
#include "game/session/LoadSceneManager.h"

namespace game {
namespace {

// A null instance counts as not ready, so the gate simply keeps waiting.
bool SessionReady() {
  LumenSdk* session = LumenSdk::Instance.get();
  return session && session->Ready();
}

void BuildGate(const std::string& scene) {
  // Dark, so that the session's failure overlay (light text, over the screen's middle) reads.
  CreateMainCamera({0.16f, 0.18f, 0.2f, 1});
  // The SDK answers on its own threads in wall-clock time.
  engine::GameObject* pacer = engine::GameObject::Create("pacer");
  pacer->AddComponent<WallClockPacer>();
  engine::GameObject* loading = engine::GameObject::Create("txtLoading");
  loading->transform().SetLocalPosition({0, -6, 0});  // below the overlay
  auto* line = loading->AddComponent<engine::TextMesh>();
  line->text = SessionGate::LoadingText;
  line->fontSize = 48;
  line->color = {0.93f, 0.9f, 0.82f, 1};
  engine::GameObject::Create("SessionGate")->AddComponent<SessionGate>()->scene = scene;
}

}  // namespace

void SessionGate::Start() {
  LumenSdk::StartSession();
  StartCoroutine(OpenWhenReady());
}

engine::Coroutine SessionGate::OpenWhenReady() {
  while (!SessionReady()) co_await engine::NextFrame();
  // Has to come before the load, so that the scene opens with the caches filled.
  LoadProfileCaches();
  engine::SceneManager::LoadScene(scene);
}

void RegisterGameScene(const std::string& name, std::function<void()> build) {
  // The owner is looked up at each opening, not at registration; the lambda keeps its own copies
  // of the name and builder because it outlives this call.
  engine::SceneManager::RegisterScene(name, [name, build = std::move(build)] {
    if (LumenSave::Owner())
      build();
    else
      BuildGate(name);
  });
}

}  // namespace game
