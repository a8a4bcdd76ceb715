#pragma once
// Private to engine/core: the state behind Engine and the lifecycle operations that
// GameObject, Transform and Component call into. Not for game code.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CallList.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

struct Engine::Impl {
  explicit Impl(Engine& e) : engine(e) {}
  Engine& engine;

  // Clocks and screen.
  double unscaledTime = 0;
  double gameTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  std::int64_t frame = 0;
  int screenWidth = 540;
  int screenHeight = 960;
  Rect safeArea{};
  int targetFrameRate = -1;
  bool quitRequested = false;
  int exitCode = 0;
  bool headless = true;

  // Objects and scenes.
  std::vector<std::unique_ptr<GameObject>> objects;
  struct SceneDef {
    std::string name;
    SceneManager::Builder builder;
  };
  std::vector<SceneDef> sceneDefs;
  Scene activeScene;
  Scene persistentScene;
  struct PendingLoad {
    int index;
    std::int64_t notBeforeFrame;
    std::shared_ptr<AsyncOperation::State> operation;
  };
  std::optional<PendingLoad> pendingLoad;
  Event<const Scene&, const Scene&> activeSceneChanged;

  // Lifecycle bookkeeping.
  // Active and enabled components, all of them and by the hooks their types override.
  detail::CallList live{detail::kLiveList};
  detail::CallList updates{detail::kUpdateList};
  detail::CallList lateUpdates{detail::kLateUpdateList};
  detail::CallList guis{detail::kGuiList};
  std::vector<Component*> startQueue;
  int constructionDepth = 0;
  std::vector<GameObject*> deferred;  // objects whose hooks wait for the construction to end
  std::vector<GameObject*> destroyQueue;
  std::vector<Component*> componentDestroyQueue;
  std::vector<std::shared_ptr<detail::CoroutineState>> coroutines;
  enum class AppEvent { Pause, Resume, FocusLost, FocusGained };
  std::vector<AppEvent> appEvents;
  GameObject* runnerObject = nullptr;

  // Lifecycle operations.
  GameObject* CreateObject(std::string name, Transform* parent,
                           std::unique_ptr<Transform> transform, GameObject::Cloner cloner,
                           bool activeSelf);
  void SyncComponent(Component* c);
  void SyncObject(GameObject* go);
  void PropagateActive(GameObject* go);
  void Enable(Component* c);
  void Disable(Component* c);
  void RequestDestroy(GameObject* go);
  void RequestDestroy(Component* c);
  void RunDestroyPass();
  void BeginConstruction() { ++constructionDepth; }
  void EndConstruction();
  void LoadSceneNow(int index);
  /// Puts the start-queue entries from `first` on in hierarchy order: depth first, parents
  /// before children, siblings in order, an object's components in their order.
  void OrderStartsByHierarchy(std::size_t first);
  void RequestLoad(int index, std::int64_t notBeforeFrame,
                   std::shared_ptr<AsyncOperation::State> operation);
  int SceneIndex(std::string_view name) const;
  Scene& SceneOf(GameObject* root);
  GameObject* Clone(const GameObject& original, Transform* parent);
  GameObject* CloneTree(const GameObject& source, Transform* parent);
  void ForEachActive(const std::function<bool(GameObject&)>& visit);
  void ForEachObject(const std::function<void(GameObject&)>& visit);
  /// Visits the loaded and persistent objects in hierarchy order until `visit` says stop,
  /// skipping inactive subtrees when `activeOnly`.
  void Walk(const std::function<bool(GameObject&)>& visit, bool activeOnly);

  // Frame phases.
  void DeliverAppEvents();
  void RunStarts();
  /// Update or LateUpdate of every started component on the list, in its order.
  void RunUpdates(const detail::CallList& list, bool late);
  void ResumeCoroutines();
  void CompactLists();

  /// Active, enabled and not being destroyed: its hooks may run.
  bool Callable(const detail::CallList::Entry& e) const;
  bool Callable(Component* c) const;
};

}  // namespace engine
