#pragma once
// The engine's frame loop and object lifecycle.
//
// ── One frame: Engine::Step(realDelta) ───────────────────────────────────────────────────
//  1. app events: queued pause/resume and focus changes reach every active component
//     (OnApplicationPause, OnApplicationFocus), persistent ones included
//  2. input: queued input events, then pointer dispatch (UI first and blocking, then world
//     colliders); press and release queued in one frame both arrive, in order
//  3. Start of every component that became active and enabled and has not started; a
//     component created during this phase starts in the same phase. Components of a scene
//     that was just loaded start in hierarchy order (depth first, parents before children,
//     siblings in order), whatever order its builder added them in
//  4. Update (enabled components on active objects whose Start has run)
//  5. tweens advance (game time, or real time for tweens that ask for it)
//  6. sequences (coroutines) resume: those whose wait is over in this frame
//  7. LateUpdate
//  8. 2D trigger pass: enter/exit callbacks for contacts that began or ended
//  9. end of frame: the deferred destroy pass (OnDisable, then OnDestroy for every object and
//     component of the pass, then memory is freed and Refs read null), then a pending scene
//     load (the old scene's objects are destroyed the same way, the new scene is built,
//     activeSceneChanged is raised), then a pending quit
// 10. render, then the immediate-mode overlay (OnGUI), drawn last
// Game delta = min(real delta, Time::maximumDeltaTime) × timeScale; real time is not clamped.
//
// ── Lifecycle of a component ─────────────────────────────────────────────────────────────
//  Awake      once, inside the call that created it (AddComponent, GameObject::Create,
//             Instantiate) if its object is active; otherwise at the first activation. While a
//             template or scene is built, hooks wait until the whole tree exists.
//  OnEnable   each time it becomes enabled on an active object (right after Awake the first time)
//  Start      once, before its first Update, never inside the call that created or activated
//             it, and only once its object is active
//  Update / LateUpdate   every frame while active and enabled and started
//  OnDisable  each time it stops being active and enabled (deactivation, disabling, destroy)
//  OnDestroy  once, when it dies (Destroy, with its parent, or with its scene), if it woke
// SetActive, SetEnabled, SetParent and creation take effect at once. Destroy is deferred to the
// end of the frame: until then the object stays in its parent's child list and its memory is
// valid, but it gets no more callbacks. Deactivation stops the object's sequences for good;
// tweens keep running on inactive objects until killed or until their target is destroyed.
// Exceptions escaping any hook, event handler or wait condition are logged and end that hook,
// handler or sequence only; the frame carries on.
//
// How code finds systems and services (one rule for all): engine/core/InstanceHandle.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;
class Component;
class Transform;

namespace detail {
/// A new number for a type that GetSystem is asked for.
std::size_t NextSystemSlot();
/// The number of T among the types GetSystem is asked for, the same for the whole process.
template <class T>
std::size_t SystemSlot() {
  static const std::size_t slot = NextSystemSlot();
  return slot;
}
}  // namespace detail

/// A module that takes part in the frame: each hook runs at its place in the frame order above.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// Phase 2: consume queued input and dispatch pointer events.
  virtual void DispatchInput() {}
  /// Phase 5.
  virtual void AdvanceTweens() {}
  /// Phase 8.
  virtual void RunTriggerPass() {}
  /// Phase 9, before the old scene's objects are destroyed: drop per-scene state.
  virtual void OnSceneUnloading() {}
  /// Phase 10.
  virtual void Render() {}
  /// Phase 10, after Render: calls Engine::RunOnGUI between its own begin and end.
  virtual void DrawOverlay() {}
};

class Engine {
 public:
  /// Creates the engine and makes it current. One engine exists at a time.
  Engine();
  /// Runs the quit sequence if it has not run, then frees everything.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The current engine; asserts with a hint when there is none.
  static Engine& Current();
  static Engine* TryCurrent();

  /// Runs one frame with the given real (unscaled) delta in seconds.
  void Step(double realDeltaSeconds);

  /// Adds a module; the engine owns it. Systems run in the order added within each phase.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    systemCache_.clear();
    return raw;
  }
  /// The first system that is a T, or null. Each type is searched for once and then cached,
  /// so facades and components may call this on every use. Main thread.
  template <class T>
  T* GetSystem() const {
    const std::size_t slot = detail::SystemSlot<T>();
    if (slot >= systemCache_.size()) systemCache_.resize(slot + 1);
    CachedSystem& cached = systemCache_[slot];
    if (!cached.known) {
      for (const auto& s : systems_)
        if (T* t = dynamic_cast<T*>(s.get())) {
          cached.system = t;
          break;
        }
      cached.known = true;
    }
    return static_cast<T*>(cached.system);
  }

  // Application events, delivered at the start of the next frame.
  void QueuePause(bool paused);
  void QueueFocus(bool focused);
  /// Lets real time pass without frames (the app in the background, or a held loop).
  void AdvanceRealTime(double seconds);

  /// OnApplicationQuit to every active component, then every object is disabled and destroyed.
  /// Runs once; the destructor calls it if nobody did.
  void Shutdown();
  bool isShutDown() const { return shutDown_; }

  /// Calls OnGUI of every active and enabled component; for the overlay system.
  void RunOnGUI();
  /// The thread that runs the frames (the one that created the engine).
  std::thread::id mainThreadId() const { return mainThread_; }
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

  /// Grows whenever the shape of the scene graph changes: an object is reparented, moved among
  /// its siblings or into the persistent scene, or freed, or gains a component, or a Destroy is
  /// requested. Caches of what the
  /// hierarchy decides (the canvas above, the groups above) keep their value while it stays.
  /// Activation and enabling do not change it.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  /// Called by the object model on each of those changes.
  void NoteHierarchyChange() { ++hierarchyVersion_; }

  /// The hidden persistent component whose sequences outlive any scene.
  Component& persistentRunner();

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  struct CachedSystem {
    void* system = nullptr;  // the T* found for the slot's type
    bool known = false;
  };
  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  mutable std::vector<CachedSystem> systemCache_;  // by detail::SystemSlot
  std::thread::id mainThread_;
  bool shutDown_ = false;
  std::uint64_t hierarchyVersion_ = 0;
};

}  // namespace engine
