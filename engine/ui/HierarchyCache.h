#pragma once
// HierarchyCache: a value worked out from the shape of the hierarchy (which canvas or groups lie
// above an element, which graphics a canvas holds), kept until the engine's hierarchy version
// changes. A copy starts empty: a copied component lives in another place of the tree.
// Like a Runtime<> member, it is left out of comparisons of authored state.
// Internal to engine/ui.

#include <cstdint>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

template <class T>
class HierarchyCache {
 public:
  HierarchyCache() = default;
  HierarchyCache(const HierarchyCache&) {}
  HierarchyCache& operator=(const HierarchyCache&) {
    valid_ = false;
    return *this;
  }
  /// A cache is no setting of its owner: any two compare equal.
  bool operator==(const HierarchyCache&) const { return true; }

  /// The kept value, or `compute()`'s when the hierarchy changed since it was kept.
  template <class Compute>
  const T& Get(Compute&& compute) const {
    std::uint64_t version = Engine::Current().hierarchyVersion();
    if (!valid_ || version != version_) {
      value_ = std::forward<Compute>(compute)();
      version_ = version;
      valid_ = true;
    }
    return value_;
  }

 private:
  mutable T value_{};
  mutable std::uint64_t version_ = 0;
  mutable bool valid_ = false;
};

}  // namespace engine
