#pragma once
// Private to engine/core: the lists of components the frame walks (every live component, and
// those whose type overrides Update, LateUpdate or OnGUI). Each is one dense array in the order
// the components became live, with each component's index kept in its LifeState.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::detail {

class CallList {
 public:
  /// A component and its object, side by side so that a walk can fetch both ahead of use.
  struct Entry {
    Component* component;
    GameObject* object;
  };

  explicit CallList(CallListId id) : id_(id) {}
  CallListId id() const { return id_; }

  /// Appends the component; it must not be on the list.
  void Add(Component* c);
  /// Leaves a hole where the component was (a walk in progress keeps its positions); no-op
  /// when it is not on the list.
  void Remove(Component* c);
  /// Closes the holes, keeping the order. Costs nothing when there are none.
  void Compact();

  /// Entries from index 0 up; a removed component's entry reads null until Compact.
  std::size_t size() const { return entries_.size(); }
  const Entry& operator[](std::size_t i) const { return entries_[i]; }
  /// Starts loading entry i's component (its start and its bookkeeping) and object into the
  /// cache.
  void Prefetch(std::size_t i) const {
    const Entry& e = entries_[i];
    if (!e.component) return;
    __builtin_prefetch(e.component);
    __builtin_prefetch(&e.component->state_);
    __builtin_prefetch(e.object);
  }
  /// Starts loading entry i's transform (what a move of it touches); best called once its
  /// object is likely cached.
  void PrefetchTransform(std::size_t i) const {
    if (const GameObject* go = entries_[i].object) go->transform().PrefetchLocalState();
  }
  /// The live components in order, holes skipped: a copy that hooks may not change.
  std::vector<Component*> Snapshot() const;

 private:
  static constexpr std::size_t kNoHole = static_cast<std::size_t>(-1);
  CallListId id_;
  std::vector<Entry> entries_;
  std::size_t firstHole_ = kNoHole;
};

}  // namespace engine::detail
