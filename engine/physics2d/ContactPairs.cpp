/*
 * Keeps the pair list sorted and builds the partner index on demand. Sort and BuildIndex both use
 * start_ for their own offsets, so sorting or swapping marks the index stale. The next PartnersOf
 * then rebuilds it.
 */
#include "engine/physics2d/ContactPairs.h"

#include <algorithm>

namespace engine {

void ContactPairs::swap(ContactPairs& other) {
  pairs_.swap(other.pairs_);
  indexed_ = other.indexed_ = false;
}

void ContactPairs::Sort(int slotCount) {
  // Counting sort by the lower slot, then the few pairs of each lower slot by the higher.
  start_.assign(static_cast<std::size_t>(slotCount) + 1, 0);
  for (const SlotPair& p : pairs_) ++start_[p.lo + 1];
  for (int s = 0; s < slotCount; ++s) start_[s + 1] += start_[s];
  scratch_.resize(pairs_.size());
  // Here start_[s] is where the pairs with lower slot s begin: (1,2), (0,3), (0,1) over 4 slots
  // give 0, 2, 3, 3, 3. Each placement moves it on by one.
  for (const SlotPair& p : pairs_) scratch_[start_[p.lo]++] = p;
  pairs_.swap(scratch_);
  // start_[s] is now where slot s's pairs end.
  int begin = 0;
  for (int s = 0; s < slotCount; ++s) {
    const int end = start_[s];
    for (int i = begin + 1; i < end; ++i)
      for (int j = i; j > begin && pairs_[j] < pairs_[j - 1]; --j)
        std::swap(pairs_[j], pairs_[j - 1]);
    begin = end;
  }
  indexed_ = false;
}

std::span<const int> ContactPairs::PartnersOf(int slot, int slotCount) {
  if (!indexed_) BuildIndex(slotCount);
  return {partners_.data() + start_[slot], partners_.data() + start_[slot + 1]};
}

void ContactPairs::BuildIndex(int slotCount) {
  start_.assign(static_cast<std::size_t>(slotCount) + 1, 0);
  for (const SlotPair& p : pairs_) {
    ++start_[p.lo + 1];
    ++start_[p.hi + 1];
  }
  for (int s = 0; s < slotCount; ++s) start_[s + 1] += start_[s];
  partners_.resize(2 * pairs_.size());
  // Filling advances a copy, because PartnersOf needs start_ to keep each slot's beginning.
  std::vector<int> next(start_.begin(), start_.end() - 1);
  for (const SlotPair& p : pairs_) {
    partners_[next[p.lo]++] = p.hi;
    partners_[next[p.hi]++] = p.lo;
  }
  indexed_ = true;
}

}  // namespace engine
