/*
 * Keeps each transform's local position, rotation and scale, and derives its world matrix on
 * demand. Setters change local values and mark the subtree dirty; the next matrix read recomputes
 * what it needs, parents first. World setters convert into the parent's space and go through the
 * local ones. Reparenting and reordering edit the parent's child list, or the scene's root list
 * for a transform without a parent, and then report the hierarchy change to the engine.
 */
#include "engine/core/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
  // The angles are stored as given, so 370 stays 370 here, whereas SetLocalRotation derives them
  // from the quaternion.
  localEuler_ = degrees;
  localRotation_ = Quat::Euler(degrees);
  MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q;
  localEuler_ = q.ToEuler();
  MarkDirty();
}

Vec3 Transform::position() const { return localToWorldMatrix().Translation(); }

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat q) {
  // World rotation is parent times local, so the parent's inverse goes on the left to solve for
  // local.
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  return parent_->lossyScale().Scale(localScale_);
}

const Mat4& Transform::localToWorldMatrix() const {
  if (worldState_.dirty) {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    // Reading the parent's matrix cleans every ancestor first. A clean transform therefore never
    // sits below a dirty one, which is what lets MarkDirty stop early.
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldState_.dirty = false;
  }
  return world_;
}

void Transform::MarkDirty() {
  // A dirty transform's descendants are all dirty already, and their watchers told.
  if (!worldState_.dirty) {
    worldState_.dirty = true;
    worldState_.changes += 1u;
    // Watch and Unwatch set the flag and the pointer together, so the flag alone guards this call.
    // A watcher hears once per change from clean to dirty, not once per setter.
    if (worldState_.watched) watcher_->OnWorldChanged(watchKey_);
    // A subtree's transforms are scattered over the heap: start loading a few children ahead.
    constexpr std::size_t kAhead = 8;
    const std::size_t count = children_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (i + kAhead < count) children_[i + kAhead]->PrefetchDirtyMarking();
      children_[i]->MarkDirty();
    }
  }
  // Outside the check above, so the hook runs on every call, even when the transform was dirty
  // already.
  if (notifiesChanges_) OnTransformChanged();
}

void Transform::Watch(TransformWatcher& watcher, int key) {
  if (watcher_ && watcher_ != &watcher)
    Debug::LogError("Transform '" + name() +
                    "' is watched already by another watcher; it must unwatch first.");
  watcher_ = &watcher;
  watchKey_ = key;
  worldState_.watched = true;
}

void Transform::Unwatch() {
  watcher_ = nullptr;
  worldState_.watched = false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform child out of bounds: index " + std::to_string(index) + " of " +
                    std::to_string(childCount()) + " children of '" + name() + "'.");
    return nullptr;
  }
  return children_[index];
}

// Walks one name per level and takes the first matching sibling: for "a/b", if the first "a" has
// no "b", a second "a" is not tried. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (child->gameObject().name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
  }
  const auto& roots = gameObject().scene_->roots_;
  return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& list = parent_->children_;
    std::erase(list, this);
    // Clamped after the removal, so the index counts the other siblings only: with three siblings,
    // index 5 becomes 2, the end of the list.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
  } else {
    auto& list = gameObject().scene_->roots_;
    std::erase(list, &gameObject());
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, &gameObject());
  }
  Engine::Current().NoteHierarchyChange();
}

// Any index past the end is clamped to it, so the exact number does not matter.
void Transform::SetAsLastSibling() { SetSiblingIndex(childCount() + (1 << 30)); }

void Transform::AttachTo(Transform* parent) {
  GameObject& go = gameObject();
  if (parent_) {
    std::erase(parent_->children_, this);
  } else if (go.scene_) {
    std::erase(go.scene_->roots_, &go);
  }
  parent_ = parent;
  if (parent) {
    // Only roots hold a scene pointer and appear in its root list; a child's is null.
    go.scene_ = nullptr;
    parent->children_.push_back(this);
  }
  Engine::Current().NoteHierarchyChange();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    Debug::LogError("Cannot make '" + name() + "' a child of its own descendant '" +
                    parent->name() + "'.");
    return;
  }
  // World values must be read before AttachTo, because afterwards they would be computed through
  // the new parent.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  Scene* scene = gameObject().scene();
  AttachTo(parent);
  if (!parent) {
    // AttachTo does not add a new root to any scene, so it joins the one looked up before the
    // move.
    gameObject().scene_ = scene;
    scene->roots_.push_back(&gameObject());
  }
  worldState_.dirty = false;  // force MarkDirty to reach the subtree
  MarkDirty();
  if (worldPositionStays) {
    Vec3 parentScale = parent ? parent->lossyScale() : Vec3::One();
    // World scale 6 under a parent scale of 2 gives local 3; a zero parent scale gives 0 instead
    // of dividing by zero.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)};
    SetRotation(worldRot);
    SetPosition(worldPos);
  }
  gameObject().UpdateDying();
  Engine::Current().impl().PropagateActive(&gameObject());
}

}  // namespace engine
