/*
 * Implements object creation, activation, lookup and destruction, mostly by updating an object's
 * own fields and then handing over to the current engine's Impl. Creation and Attach fill in the
 * links and cached flags before the lifecycle code sees the component. Destroy only files a
 * request, while UpdateDying spreads the dying mark through a subtree. Whatever goes through
 * Core() needs a current engine.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/Debug.h"
#include "engine/core/EngineImpl.h"

namespace engine {
namespace {

Engine::Impl& Core() { return Engine::Current().impl(); }

// True when the object's name and its ancestors' names end with the '/'-separated path.
bool MatchesPathFromEnd(const GameObject& go, std::string_view path) {
  // Compares from the last name backwards while climbing: for "UI/Menu/Play" the object must be
  // Play, its parent Menu and its grandparent UI. Running out of ancestors first is a mismatch,
  // while ancestors above UI are ignored.
  const Transform* t = &go.transform();
  while (true) {
    std::size_t slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!t || t->gameObject().name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    t = t->parent();
  }
}

}  // namespace

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)) {
  // The raw pointer is taken before ownership moves into components_, where the transform becomes
  // the first entry.
  transform_ = transform.get();
  transform_->gameObject_ = this;
  transform_->state_.transform = transform_;
  components_.push_back(std::move(transform));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Create(std::move(name), parent, std::make_unique<Transform>(), TypeOf<Transform>());
}

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> t,
                               Cloner cloner) {
  t->notifiesChanges_ = cloner->notifiesTransformChanges;
  return Core().CreateObject(std::move(name), parent, std::move(t), cloner, true);
}

void GameObject::Attach(std::unique_ptr<Component> component, Cloner cloner) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->state_.transform = transform_;
  raw->state_.objectDying = dying_;
  raw->state_.calls = cloner->calls;
  raw->state_.triggerHooks = cloner->triggerHooks;
  components_.push_back(std::move(component));
  cloners_.push_back(cloner);
  Engine::Current().NoteHierarchyChange();
  // Comes last because it may run Awake and OnEnable, which can already use the object, its
  // transform and the component list.
  Core().SyncComponent(raw);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Core().PropagateActive(this);
}

void GameObject::UpdateDying() {
  const Transform* p = transform_->parent();
  // Reads the parent's flag, so a parent must be settled before its children. The result can also
  // return to false, once neither this object nor its parent is marked.
  SetDying(destroyRequested_ || (p && p->gameObject().dying_));
  for (Transform* child : transform_->children_) child->gameObject().UpdateDying();
}

void GameObject::SetDying(bool dying) {
  dying_ = dying;
  for (const auto& c : components_) c->state_.objectDying = dying;
}

Scene* GameObject::scene() const {
  const Transform* t = transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().scene_;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  GameObject* found = nullptr;
  Core().ForEachActive([&](GameObject& go) {
    if (MatchesPathFromEnd(go, nameOrPath)) found = &go;
    // Returning false ends the walk at the first match.
    return found == nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  Core().ForEachActive([&](GameObject& go) {
    if (go.CompareTag(tag)) found = &go;
    return found == nullptr;
  });
  return found;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return Core().Clone(original, parent);
}

void Destroy(GameObject* object) {
  if (object) Core().RequestDestroy(object);
}

void Destroy(Component* component) {
  if (!component) return;
  // The object keeps a raw transform_ pointer that transform() dereferences unchecked, so the
  // transform must live as long as the object.
  if (dynamic_cast<Transform*>(component)) {
    Debug::LogError("A Transform cannot be destroyed on its own; destroy its GameObject instead.");
    return;
  }
  Core().RequestDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Engine::Impl& core = Core();
  GameObject& root = object->transform().root().gameObject();
  // A repeated call stops here, so the root is not listed twice in the persistent scene.
  if (root.scene_ == &core.persistentScene) return;
  std::erase(root.scene_->roots_, &root);
  root.scene_ = &core.persistentScene;
  core.persistentScene.roots_.push_back(&root);
  Engine::Current().NoteHierarchyChange();
}

ConstructionScope::ConstructionScope() { Core().BeginConstruction(); }
ConstructionScope::~ConstructionScope() { Core().EndConstruction(); }

namespace detail {
void ForEachActiveObject(const std::function<bool(GameObject&)>& visit) {
  Core().ForEachActive(visit);
}
void ForEachObject(const std::function<void(GameObject&)>& visit) { Core().ForEachObject(visit); }
}  // namespace detail

}  // namespace engine
