/*
 * Keeps a dense array of components that can be changed while it is being walked. Removal only
 * blanks an entry, so later indexes hold until Compact closes the gaps, and each component's
 * stored slot follows its entry.
 */
#include "engine/core/CallList.h"

#include <algorithm>

namespace engine::detail {

void CallList::Add(Component* c) {
  c->state_.slot[id_] = static_cast<int>(entries_.size());
  entries_.push_back({c, c->state_.transform});
}

void CallList::Remove(Component* c) {
  int& slot = c->state_.slot[id_];
  if (slot < 0) return;
  const auto index = static_cast<std::size_t>(slot);
  entries_[index] = {nullptr, nullptr};
  firstHole_ = std::min(firstHole_, index);
  slot = -1;
}

// With A, hole, B, hole, C, writing starts at index 1: B moves to 1, C to 2, and the size becomes
// 3.
void CallList::Compact() {
  if (firstHole_ == kNoHole) return;
  std::size_t out = firstHole_;
  for (std::size_t i = firstHole_ + 1; i < entries_.size(); ++i)
    if (Component* c = entries_[i].component) {
      c->state_.slot[id_] = static_cast<int>(out);
      entries_[out++] = entries_[i];
    }
  entries_.resize(out);
  firstHole_ = kNoHole;
}

std::vector<Component*> CallList::Snapshot() const {
  std::vector<Component*> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_)
    if (e.component) out.push_back(e.component);
  return out;
}

}  // namespace engine::detail
