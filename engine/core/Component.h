#pragma once
// Component: behaviour attached to a GameObject. Subclasses override the hooks they need; the
// engine calls them in the order documented in engine/core/Engine.h. Copying a GameObject
// copies its components with their implicit copy constructors: plain fields are authored
// settings and are copied; state built while running is declared Runtime<> (Runtime.h) and
// starts fresh in the copy. Each component class declares
// `bool operator==(const X&) const = default;`, its authored comparison, which the copy test
// checks for every template (AuthoredStateDifferences).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

namespace detail {
class CallList;

/// The per-frame call lists a component can be on (see CallList).
enum CallListId : std::uint8_t {
  kLiveList,
  kUpdateList,
  kLateUpdateList,
  kGuiList,
  kCallListCount
};

/// The engine's bookkeeping of one component, kept in one place so that a frame's walk over the
/// call lists touches one cache line of each component rather than one per flag. What the walk
/// and a move of the transform read comes first, on the component's first cache line.
struct LifeState {
  Transform* transform = nullptr;  // its object's, so that reaching it needs no hop
  bool live = false;               // OnEnable ran and OnDisable has not
  bool started = false;
  bool destroyRequested = false;
  bool objectDying = false;  // its object's IsDestroying(), kept in step by GameObject
  bool awoken = false;
  bool inStartQueue = false;
  bool freed = false;
  bool triggerHooks = false;  // its type overrides a trigger hook (or may: see GameObject::TypeOf)
  std::uint8_t calls = 0;     // bit per call list beyond the live one: the hooks its type overrides
  std::array<int, kCallListCount> slot{-1, -1, -1, -1};  // index in each list, -1 when absent
};
}  // namespace detail

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;
  bool operator==(const Component&) const = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  /// The component's own switch. A disabled component gets no Update and no events.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object active in the hierarchy (and not being destroyed).
  bool isActiveAndEnabled() const;
  bool IsDestroying() const override;

  /// Starts a timed sequence owned by this component and runs it to its first wait. On an
  /// inactive object it logs a warning and does nothing.
  CoroutineHandle StartCoroutine(Coroutine body);
  /// Stops one sequence of this component; finished, stopped or null handles are ignored.
  void StopCoroutine(const CoroutineHandle& handle);
  void StopAllCoroutines();

  /// Typed access to sibling components (on the same object).
  template <class T>
  T* GetComponent() const;

 protected:
  // Lifecycle hooks (see Engine.h for when each runs).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnGUI() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Pointer events on a 2D collider of this object (the mouse acts as one finger).
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  /// A release over the same collider that received the press; comes before OnMouseUp.
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}

  // Trigger contacts of a 2D collider of this object.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  // For engine modules: called right before OnEnable / after OnDisable / before OnDestroy,
  // so that subclasses cannot forget to register or unregister with their system.
  virtual void OnEngineEnable() {}
  virtual void OnEngineDisable() {}
  virtual void OnEngineDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend struct detail::CoroutineState;
  friend class ComponentEvents;

  friend class detail::CallList;

  bool enabled_ = true;
  Runtime<GameObject*> gameObject_;
  Runtime<detail::LifeState> state_;
  Runtime<std::vector<std::shared_ptr<detail::CoroutineState>>> coroutines_;
};

/// Calls the protected hooks of a component from engine modules, containing exceptions: an
/// exception that escapes a hook is logged with the hook's name and ends only that hook.
class ComponentEvents {
 public:
  static void MouseDown(Component& c) {
    Guard(c, "OnMouseDown", [&] { c.OnMouseDown(); });
  }
  static void MouseUp(Component& c) {
    Guard(c, "OnMouseUp", [&] { c.OnMouseUp(); });
  }
  static void MouseUpAsButton(Component& c) {
    Guard(c, "OnMouseUpAsButton", [&] { c.OnMouseUpAsButton(); });
  }
  static void MouseEnter(Component& c) {
    Guard(c, "OnMouseEnter", [&] { c.OnMouseEnter(); });
  }
  static void MouseExit(Component& c) {
    Guard(c, "OnMouseExit", [&] { c.OnMouseExit(); });
  }
  static void TriggerEnter(Component& c, Collider2D& other) {
    Guard(c, "OnTriggerEnter2D", [&] { c.OnTriggerEnter2D(other); });
  }
  static void TriggerExit(Component& c, Collider2D& other) {
    Guard(c, "OnTriggerExit2D", [&] { c.OnTriggerExit2D(other); });
  }
  /// Whether the component's type may override a trigger hook; false means both are no-ops.
  static bool HasTriggerHooks(const Component& c) { return c.state_.triggerHooks; }
  static void Gui(Component& c) {
    Guard(c, "OnGUI", [&] { c.OnGUI(); });
  }

  /// Runs fn, logging (not propagating) any exception it throws.
  template <class Fn>
  static void Guard(const Component& c, const char* hook, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      LogHookError(c, hook, e.what());
    } catch (...) {
      LogHookError(c, hook, "unknown exception");
    }
  }

 private:
  static void LogHookError(const Component& c, const char* hook, const char* what);
};

}  // namespace engine
