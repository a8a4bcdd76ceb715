#pragma once
// Scenes are registered builders: a name (and a build index, the order of registration) and
// a function that creates the scene's objects. One scene is loaded at a time, next to the
// persistent objects (DontDestroyOnLoad). Loading is deferred: a synchronous load takes effect
// at the end of the current frame, an asynchronous one at the end of a later frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
 public:
  const std::string& name() const { return name_; }
  /// -1 for the persistent objects' scene.
  int buildIndex() const { return buildIndex_; }
  /// The root objects, in sibling order.
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class GameObject;
  friend void DontDestroyOnLoad(GameObject*);
  std::string name_;
  int buildIndex_ = -1;
  std::vector<GameObject*> roots_;
};

/// The progress of an asynchronous scene load.
class AsyncOperation {
 public:
  bool isDone() const { return state_ && state_->done; }
  float progress() const { return isDone() ? 1.0f : 0.0f; }

 private:
  friend class Engine;
  friend class SceneManager;
  struct State {
    bool done = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  /// Registers a scene; the first one registered has build index 0.
  static void RegisterScene(std::string name, Builder builder);
  static int sceneCountInBuildSettings();
  /// The registered scene names, by build index.
  static std::vector<std::string> sceneNames();

  /// Replaces the loaded scene at the end of this frame; the last request of a frame wins.
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  /// Replaces the loaded scene at the end of a later frame, never within this call.
  static AsyncOperation LoadSceneAsync(std::string_view name);
  static AsyncOperation LoadSceneAsync(int buildIndex);

  static Scene& GetActiveScene();

  /// Raised once per completed load (old scene, new scene), after the old scene's objects are
  /// gone and the new scene's objects exist, before their Start.
  static Event<const Scene&, const Scene&>& activeSceneChanged();
};

}  // namespace engine
