#pragma once
// How code finds a service — one rule for the whole program:
//  - A component that other code reaches through a static `instance` keeps an InstanceHandle:
//    it claims the handle in Awake and releases it in OnDestroy. The handle reads null once
//    that component is gone, and a release by any other component leaves it alone. The latest
//    component to wake wins, unless its class says InstanceRule::FirstWins.
//  - A service a lower layer needs is an interface that layer defines, with a handle next to
//    it; the component above that implements the interface claims the handle (it installs
//    itself). Lower layers never create scene objects and never search the scene for them.
//  - Engine systems are found through Engine::GetSystem, which caches every lookup.
//  - Scene searches (FindObjectOfType, GameObject::Find) are for tests and tools; hooks that
//    run every frame or on every click never search.

#include <cassert>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

enum class InstanceRule {
  /// A component that wakes while another holds the handle takes it over.
  LatestWins,
  /// The handle keeps the first live component; later ones leave it alone.
  FirstWins,
};

/// A static handle to the one component (or the component behind an interface) that other
/// code reaches by its class. T is an Object subclass or an interface implemented by one.
/// Main thread.
template <class T, InstanceRule Rule = InstanceRule::LatestWins>
class InstanceHandle {
 public:
  /// Points the handle at `self`; call it in Awake.
  void Claim(T* self) {
    if (Rule == InstanceRule::FirstWins && IsAlive() && target_ != self) return;
    owner_ = AsObject(self);
    target_ = self;
  }
  /// Clears the handle if it still points at `self`; call it in OnDestroy.
  void Release(const T* self) {
    if (target_ != self) return;
    owner_ = nullptr;
    target_ = nullptr;
  }

  /// The component, or null when none holds the handle or it is gone.
  T* get() const { return owner_.get() ? target_ : nullptr; }
  /// The component; throws MissingReferenceError when there is none.
  T* operator->() const {
    if (!get())
      throw MissingReferenceError("No " + detail::DemangledName(typeid(T)) +
                                  " is installed: the component that provides it claims it in "
                                  "its Awake. Check the handle before using it.");
    return target_;
  }
  explicit operator bool() const { return get() != nullptr; }
  /// True while the component exists and Destroy has not been called on it.
  bool IsAlive() const { return owner_.IsAlive() && target_; }
  friend bool operator==(const InstanceHandle& handle, const T* component) {
    return handle.get() == component;
  }

 private:
  static Object* AsObject(T* self) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return self;
    } else {
      Object* object = dynamic_cast<Object*>(self);
      assert((!self || object) && "an InstanceHandle needs a component behind its interface");
      return object;
    }
  }

  Ref<Object> owner_;
  T* target_ = nullptr;
};

}  // namespace engine
