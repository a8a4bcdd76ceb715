#pragma once
// Memory for the objects a frame walks (game objects, components, tweens): slots of a multiple
// of 64 bytes, each size carved from large slabs in the order they are asked for. Objects made
// one after another therefore lie one after another, and a walk over them in creation order
// reads memory in order, which the processor fetches ahead; malloc would scatter them among
// everything else made meanwhile. A freed slot is reused by the next object of its size; slabs
// are kept for the life of the process. Any thread; sanitizer builds use the global allocator so
// that it can still catch use after free.

#include <cstddef>
#include <new>

namespace engine::detail {

/// Alignment of every slot.
inline constexpr std::size_t kSlotAlignment = 64;

/// Memory for `size` bytes aligned to kSlotAlignment; throws std::bad_alloc.
void* AllocateSlot(std::size_t size);
/// Returns memory from AllocateSlot with the same size.
void FreeSlot(void* slot, std::size_t size) noexcept;

/// A standard allocator over the slots, for std::allocate_shared.
template <class T>
struct SlotAllocator {
  static_assert(alignof(T) <= kSlotAlignment);
  using value_type = T;
  SlotAllocator() = default;
  template <class U>
  SlotAllocator(const SlotAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateSlot(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeSlot(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const SlotAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine::detail
