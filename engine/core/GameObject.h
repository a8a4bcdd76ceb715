#pragma once
// GameObject: a named node of a scene that owns its components and, through its Transform,
// sits in the hierarchy. The engine owns every GameObject; everyone else holds Ref<> handles.
// Creation, activation and reparenting take effect at once; Destroy at the end of the frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// True when T itself declares `bool operator==(const T&) const` (defaulted, it compares T's
/// authored state: every member but the Runtime ones, and its bases).
template <class T>
concept DeclaresAuthoredComparison = requires {
  requires std::is_same_v<decltype(&T::operator==), bool (T::*)(const T&) const>;
};

class GameObject final : public Object {
 public:
  /// Creates an active object under `parent` (nullptr: a root of the active scene). Its
  /// components get Awake/OnEnable inside AddComponent (or, while a template or scene is being
  /// built, once the whole tree exists).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  /// The same with a Transform subclass as the object's transform (e.g. RectTransform).
  template <class TTransform>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return Create(std::move(name), parent, std::make_unique<TTransform>(), TypeOf<TTransform>());
  }

  /// The first active object whose name, or whose path of names ending in its own, matches
  /// "a/b/c" (matched from the end). Searches every loaded scene and the persistent objects.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() const { return *transform_; }
  Scene* scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_ && !IsDestroying(); }
  /// Takes effect at once: OnEnable/OnDisable for the subtree, sequences of deactivated
  /// components stop for good, their colliders leave their contacts.
  void SetActive(bool active);
  bool IsDestroying() const override { return dying_; }

  /// Adds a component; constructor arguments are forwarded.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component subclass");
    static_assert(!std::is_base_of_v<Transform, T>, "use GameObject::CreateWith for transforms");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned), TypeOf<T>());
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->state_.destroyRequested) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->state_.destroyRequested) out.push_back(t);
    return out;
  }
  /// Self first, then descendants in hierarchy order; active objects only unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  /// A snapshot: self first, then descendants depth first; objects created or destroyed
  /// while the caller loops over it do not change it.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(*this, includeInactive, out);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject*);
  friend std::vector<std::string> AuthoredStateDifferences(const GameObject&, const GameObject&);
  /// What a component's concrete type can do: copy itself, compare its authored state
  /// (nullopt when the type declares no comparison of its own), and which per-frame hooks it
  /// overrides (bits of detail::CallListId), and for a transform whether it may override
  /// OnTransformChanged.
  struct ComponentType {
    std::unique_ptr<Component> (*copy)(const Component&);
    std::optional<bool> (*sameAuthored)(const Component&, const Component&);
    std::uint8_t calls;
    bool notifiesTransformChanges;
    bool triggerHooks;  // overrides OnTriggerEnter2D or OnTriggerExit2D
  };
  using Cloner = const ComponentType*;
  GameObject(std::string name, std::unique_ptr<Transform> transform);
  static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> t,
                            Cloner cloner);
  void Attach(std::unique_ptr<Component> component, Cloner cloner);
  void UpdateDying();
  /// Sets dying_ and its copy in every component.
  void SetDying(bool dying);

  template <class T>
  static std::unique_ptr<Component> CloneOf(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
      detail::FlagScope scope(detail::copyingComponent);
      return std::make_unique<T>(static_cast<const T&>(c));
    } else {
      return nullptr;
    }
  }
  template <class T>
  static std::optional<bool> SameAuthoredOf(const Component& a, const Component& b) {
    if constexpr (DeclaresAuthoredComparison<T>) {
      detail::FlagScope scope(detail::comparingAuthored);
      return static_cast<const T&>(a) == static_cast<const T&>(b);
    } else {
      return std::nullopt;
    }
  }
  // A hook counts as overridden unless T is seen to inherit Component's own; a hook T declares
  // out of reach of this class also counts, so the test can only err towards calling.
  template <class T>
  static constexpr std::uint8_t CallsOf() {
    constexpr bool updates = !requires {
      requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    };
    constexpr bool lateUpdates = !requires {
      requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    };
    constexpr bool guis = !requires {
      requires std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;
    };
    return static_cast<std::uint8_t>((updates ? 1u << detail::kUpdateList : 0u) |
                                     (lateUpdates ? 1u << detail::kLateUpdateList : 0u) |
                                     (guis ? 1u << detail::kGuiList : 0u));
  }
  template <class T>
  static constexpr bool NotifiesTransformChanges() {
    return !requires {
      requires std::is_same_v<decltype(&T::OnTransformChanged), void (Transform::*)()>;
    };
  }
  template <class T>
  static constexpr bool TriggerHooksOf() {
    return !requires {
      requires std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D&)>;
      requires std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D&)>;
    };
  }
  template <class T>
  static Cloner TypeOf() {
    static constexpr ComponentType type{&CloneOf<T>, &SameAuthoredOf<T>, CallsOf<T>(),
                                        NotifiesTransformChanges<T>(), TriggerHooksOf<T>()};
    return &type;
  }
  template <class T>
  static void CollectInChildren(const GameObject& go, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !go.activeInHierarchy()) return;
    for (const auto& c : go.components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->state_.destroyRequested) out.push_back(t);
    for (const Transform* child : go.transform_->children_)
      CollectInChildren<T>(child->gameObject(), includeInactive, out);
  }

  // What every frame reads first, beside the object's header; the names follow.
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyRequested_ = false;
  bool dying_ = false;  // destroyRequested_ here or on an ancestor
  int layer_ = 0;
  Scene* scene_ = nullptr;  // for roots; children ask their root
  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Cloner> cloners_;  // parallel to components_
  std::size_t registryIndex_ = 0;
};

/// Copies a live object and its whole hierarchy under `parent`, keeping the original's local
/// position, rotation and scale (nullptr parent: its world ones, as a root of the active
/// scene). References inside the copied tree point at the copy; others are shared.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

/// Compares the authored state of two hierarchies, object by object in hierarchy order: names,
/// tags, layers, activity, component types, and each component's authored comparison, in which
/// references into each tree are equal when they point at corresponding objects (a reference
/// into the original and the copy's remapped reference match). Returns one line per
/// difference, naming the object's path and the component; empty when the states match.
std::vector<std::string> AuthoredStateDifferences(const GameObject& original,
                                                  const GameObject& copy);

/// Destroys at the end of the frame: the object with the descendants it has then, or one
/// component. Callbacks stop at once; Refs read null after the pass. Repeated calls are no-ops.
void Destroy(GameObject* object);
void Destroy(Component* component);

/// Keeps the root of this object's hierarchy alive across scene loads, from now on.
void DontDestroyOnLoad(GameObject* object);

/// While one is alive, the lifecycle hooks of everything created wait until the outermost
/// scope ends, so that a whole tree exists before its first Awake. Template copies and scene
/// builders run inside one.
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

namespace detail {
void ForEachActiveObject(const std::function<bool(GameObject&)>& visit);
/// Every object of the loaded scene and the persistent ones, active or not, in hierarchy order.
void ForEachObject(const std::function<void(GameObject&)>& visit);
}  // namespace detail

/// The first active component of type T in every loaded scene and the persistent objects.
template <class T>
T* FindObjectOfType() {
  T* found = nullptr;
  detail::ForEachActiveObject([&](GameObject& go) {
    found = go.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  detail::ForEachActiveObject([&](GameObject& go) {
    for (T* c : go.GetComponents<T>()) out.push_back(c);
    return true;
  });
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
