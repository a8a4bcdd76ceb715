#pragma once
// The trigger contacts of one collider, as the physics system keeps them beside its shape. The
// first few are held in place, so that a pass over every collider's contacts reads one array
// front to back; a collider with more moves them all to the heap.

#include <array>
#include <vector>

namespace engine {

/// A contact as listed by one side: each contact is listed by both, each entry knowing where the
/// other's is. Sides are slots in the physics system's arrays.
struct SlotContact {
  int other;
  int backIndex;  // of the same contact in other's list
  unsigned seenInPass;
};

class ContactList {
 public:
  static constexpr int kInPlace = 8;

  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  SlotContact* begin() { return spilled_ ? heap_.data() : inPlace_.data(); }
  SlotContact* end() { return begin() + size_; }
  const SlotContact* begin() const { return spilled_ ? heap_.data() : inPlace_.data(); }
  const SlotContact* end() const { return begin() + size_; }
  SlotContact& operator[](int k) { return begin()[k]; }
  const SlotContact& operator[](int k) const { return begin()[k]; }
  SlotContact& back() { return begin()[size_ - 1]; }

  void push_back(const SlotContact& contact) {
    if (!spilled_ && size_ == kInPlace) {
      heap_.assign(inPlace_.begin(), inPlace_.end());
      spilled_ = true;
    }
    if (spilled_)
      heap_.push_back(contact);
    else
      inPlace_[size_] = contact;
    ++size_;
  }
  void pop_back() {
    --size_;
    if (spilled_) heap_.pop_back();
  }

 private:
  int size_ = 0;
  bool spilled_ = false;  // once the contacts outgrew the place, they stay on the heap
  std::array<SlotContact, kInPlace> inPlace_;
  std::vector<SlotContact> heap_;
};

}  // namespace engine
