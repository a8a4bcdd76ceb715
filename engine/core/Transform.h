#pragma once
// Transform: position, rotation and scale of a GameObject, and its place in the hierarchy.
// Every GameObject has exactly one. Reparenting takes effect at once; a new or reparented
// child becomes its parent's last child. Rotations are kept as Euler angles (degrees) as set,
// so a rotation of 370° about z stays 370° until something sets the rotation as a quaternion.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Keeps something computed from transforms' world matrices (a physics system's shapes, say):
/// told when a watched transform's world matrix goes stale, by a change of its own, of an
/// ancestor, or a reparent. Installed by the system that watches; called on the main thread
/// in the middle of the change, so it only notes the key for later.
class TransformWatcher {
 public:
  /// The matrix of the transform watched with `key` went stale since it was last read.
  virtual void OnWorldChanged(int key) = 0;

 protected:
  ~TransformWatcher() = default;
};

class Transform : public Component {
 public:
  Transform() = default;
  bool operator==(const Transform&) const = default;

  // Local values, relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 degrees);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);

  // World values.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  /// The world scale, ignoring any skew that rotated parents with uneven scale introduce.
  Vec3 lossyScale() const;

  const Mat4& localToWorldMatrix() const;
  /// Starts loading what a move reads and writes into the cache, for walks over many objects.
  void PrefetchLocalState() const { __builtin_prefetch(&localPosition_); }
  /// Counts the changes that dirtied the world matrix (of this transform or an ancestor), so that
  /// something computed from the matrix can tell whether it is stale.
  unsigned worldChanges() const { return worldState_.changes; }
  /// Tells `watcher` with `key` each time the world matrix goes stale after it was read, until
  /// Unwatch; a transform has at most one watcher, which must unwatch before either is freed.
  /// A copy is not watched.
  void Watch(TransformWatcher& watcher, int key);
  void Unwatch();
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform& root();
  /// Moves this object under `parent` (nullptr: to the root of its scene) as the last child.
  /// worldPositionStays keeps the world position, rotation and scale; otherwise the local ones.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  /// Includes inactive children and children waiting to be destroyed.
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  /// Finds a descendant by a '/'-separated path of child names, e.g. "OpenAnim/ClaimBtn".
  /// Inactive children are found too. Returns nullptr when there is none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

 protected:
  /// Called after the local values or an ancestor changed; RectTransform recomputes here.
  virtual void OnTransformChanged() {}

 private:
  friend class GameObject;
  friend class Engine;
  void MarkDirty();
  /// Starts loading what MarkDirty reads.
  void PrefetchDirtyMarking() const {
    __builtin_prefetch(&localPosition_);
    __builtin_prefetch(&children_);
  }
  void AttachTo(Transform* parent);  // hierarchy links only

  /// The world matrix's bookkeeping; a copy starts dirty with no changes counted.
  struct WorldState {
    unsigned changes = 0;  // see worldChanges()
    bool dirty = true;
    bool watched = false;  // watcher_ is set: a move of a transform nobody watches tests only this
    bool operator==(const WorldState&) const = default;
  };

  Runtime<Transform*> parent_;
  // What every frame's moves read and write, on a cache line of their own.
  alignas(64) Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
  /// False for a type known not to override OnTransformChanged (set by GameObject), so that a
  /// move needs no virtual call; the type decides it, so copies keep it.
  bool notifiesChanges_ = true;
  mutable Runtime<WorldState> worldState_;
  // The rest.
  mutable Runtime<Mat4> world_;
  Vec3 localEuler_;
  Runtime<std::vector<Transform*>> children_;
  Runtime<TransformWatcher*> watcher_;
  Runtime<int> watchKey_;
};

}  // namespace engine
