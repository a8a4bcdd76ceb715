#pragma once
// Trigger contacts as pairs of slots, kept in one sorted list so that the contacts of two passes
// compare in a single merge. A collider's partners are looked up through an index built on the
// first lookup after the list changed.

#include <compare>
#include <span>
#include <vector>

namespace engine {

/// Two slots of the physics system's arrays, the lower first.
struct SlotPair {
  int lo, hi;
  auto operator<=>(const SlotPair&) const = default;
};

class ContactPairs {
 public:
  using Iterator = std::vector<SlotPair>::const_iterator;
  Iterator begin() const { return pairs_.begin(); }
  Iterator end() const { return pairs_.end(); }
  std::size_t size() const { return pairs_.size(); }

  void clear() { Changed().clear(); }
  void push_back(SlotPair pair) { Changed().push_back(pair); }
  void swap(ContactPairs& other);
  /// Removes the pairs for which drop(pair) is true, keeping the order.
  template <class Drop>
  void EraseIf(Drop&& drop) {
    std::erase_if(Changed(), drop);
  }
  /// Sorts the pairs, every slot below `slotCount`; linear in pairs and slots.
  void Sort(int slotCount);
  /// The slots paired with `slot` (any below `slotCount`), valid until the list changes.
  std::span<const int> PartnersOf(int slot, int slotCount);

 private:
  std::vector<SlotPair>& Changed() {
    indexed_ = false;
    return pairs_;
  }
  void BuildIndex(int slotCount);

  std::vector<SlotPair> pairs_;
  std::vector<SlotPair> scratch_;
  // The index: slot s's partners are partners_[start_[s] .. start_[s + 1]).
  bool indexed_ = false;
  std::vector<int> start_;
  std::vector<int> partners_;
};

}  // namespace engine
