#include "engine/core/SlabPool.h"

#include <array>
#include <mutex>
#include <vector>

namespace engine::detail {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Sizes above the largest class are rare (large components) and go to the global allocator.
constexpr std::size_t kClassCount = 16;
constexpr std::size_t kLargestSlot = kClassCount * kSlotAlignment;
constexpr std::size_t kSlabBytes = 256 * 1024;

struct FreeSlotLink {
  FreeSlotLink* next;
};

struct SizeClass {
  FreeSlotLink* freed = nullptr;
  std::byte* next = nullptr;  // the unused rest of the newest slab
  std::byte* end = nullptr;
};

class Pool {
 public:
  void* Allocate(std::size_t slot) {
    std::lock_guard lock(mutex_);
    SizeClass& c = classes_[slot / kSlotAlignment - 1];
    if (FreeSlotLink* reused = c.freed) {
      c.freed = reused->next;
      return reused;
    }
    if (static_cast<std::size_t>(c.end - c.next) < slot) {
      // The few bytes at the end of the old slab stay unused.
      c.next =
          static_cast<std::byte*>(::operator new (kSlabBytes, std::align_val_t{kSlotAlignment}));
      c.end = c.next + kSlabBytes;
      slabs_.push_back(c.next);
    }
    void* fresh = c.next;
    c.next += slot;
    return fresh;
  }

  void Free(void* p, std::size_t slot) noexcept {
    std::lock_guard lock(mutex_);
    SizeClass& c = classes_[slot / kSlotAlignment - 1];
    c.freed = new (p) FreeSlotLink{c.freed};
  }

 private:
  std::mutex mutex_;
  std::array<SizeClass, kClassCount> classes_{};
  std::vector<std::byte*> slabs_;  // kept so that the memory stays reachable
};

Pool& ThePool() {
  // Never destroyed: objects may be freed by other static destructors at exit.
  static Pool* pool = new Pool;
  return *pool;
}

std::size_t SlotSize(std::size_t size) {
  return (size + kSlotAlignment - 1) / kSlotAlignment * kSlotAlignment;
}

}  // namespace

void* AllocateSlot(std::size_t size) {
  const std::size_t slot = SlotSize(size == 0 ? 1 : size);
  if (!kPooled || slot > kLargestSlot)
    return ::operator new (slot, std::align_val_t{kSlotAlignment});
  return ThePool().Allocate(slot);
}

void FreeSlot(void* slot, std::size_t size) noexcept {
  if (!slot) return;
  const std::size_t bytes = SlotSize(size == 0 ? 1 : size);
  if (!kPooled || bytes > kLargestSlot) {
    ::operator delete (slot, bytes, std::align_val_t{kSlotAlignment});
    return;
  }
  ThePool().Free(slot, bytes);
}

}  // namespace engine::detail
