#pragma once
// A standard allocator on a block pool of its own (engine/core/BlockPool.h),
// one pool per element type: a container that holds a few elements and is
// made, grown and ended over and over (an object's component list) reuses
// the blocks its kind gave back, so a steady game allocates nothing for it.
// Sizes past BlockPool::kLargest bytes use the heap.
#include <cstddef>

#include "engine/core/BlockPool.h"

namespace eng {

template <class T>
class BlockAllocator {
 public:
  using value_type = T;
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "pool blocks have the heap's alignment");

  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(pool().Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { pool().Give(p, n * sizeof(T)); }

  template <class U>
  bool operator==(const BlockAllocator<U>&) const noexcept {
    return true;
  }

 private:
  static BlockPool& pool() {
    static BlockPool blocks;
    return blocks;
  }
};

}  // namespace eng
