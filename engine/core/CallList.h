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
  /// A component and its object's transform, side by side so that a walk can fetch both
  /// ahead of use without waiting for one to find the other.
  struct Entry {
    Component* component;
    Transform* transform;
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
  /// Starts loading what a call of entry i's hook usually touches into the cache: the
  /// component's first line (its bookkeeping) and what a move of its transform reads and writes.
  void Prefetch(std::size_t i) const {
    const Entry& e = entries_[i];
    if (!e.component) return;
    __builtin_prefetch(e.component);
    e.transform->PrefetchLocalState();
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
