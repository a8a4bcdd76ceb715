// The slots game objects, components and tweens live in: aligned, in the order they are asked
// for, reused once freed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/SlabPool.h"

namespace engine::detail {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(SlabPoolTest, SlotsAreAlignedAndHoldTheirWholeSize) {
  for (std::size_t size : {1u, 63u, 64u, 65u, 200u, 1024u, 1025u, 5000u}) {
    void* slot = AllocateSlot(size);
    EXPECT_EQ(Address(slot) % kSlotAlignment, 0u) << size << " bytes";
    std::memset(slot, 0xAB, size);
    FreeSlot(slot, size);
  }
}

TEST(SlabPoolTest, SlotsOfOneSizeFollowEachOtherInTheOrderAskedForAndAreReused) {
  if (kSanitized) GTEST_SKIP() << "sanitizer builds use the global allocator";
  // Sizes that round to the same slot share one run, and another size does not interleave with
  // it. Slots freed by earlier tests come first; past them the slots are new.
  constexpr std::size_t kSlot = 1024;
  constexpr int kCount = 3000;
  std::vector<void*> slots;
  for (int i = 0; i < kCount; ++i) {
    slots.push_back(AllocateSlot(i % 2 ? kSlot - 40 : kSlot));
    FreeSlot(AllocateSlot(kSlot - 2 * kSlotAlignment), kSlot - 2 * kSlotAlignment);
  }
  int adjacent = 0;
  for (int i = kCount - 1000; i < kCount; ++i)
    if (Address(slots[i]) == Address(slots[i - 1]) + kSlot) ++adjacent;
  EXPECT_GE(adjacent, 990) << "only a step to a new slab now and then";

  FreeSlot(slots[10], kSlot - 40);
  EXPECT_EQ(AllocateSlot(kSlot), slots[10]) << "a freed slot is the next one handed out";
  for (void* slot : slots) FreeSlot(slot, kSlot);
}

}  // namespace
}  // namespace engine::detail
