#include "engine/core/BlockPool.h"

#include <new>

namespace eng {
namespace {
#if defined(__SANITIZE_ADDRESS__)
#define ENG_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENG_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef ENG_ADDRESS_SANITIZER
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

std::size_t classOf(std::size_t size) { return (size + BlockPool::kStep - 1) / BlockPool::kStep - 1; }
}  // namespace

void* BlockPool::Take(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t c = classOf(size);
  if (FreeBlock* b = free_[c]) {
    free_[c] = b->next;
    return b;
  }
  // An empty class takes a slab of blocks at once: the first is handed out,
  // the rest wait on the list, next one first.
  const std::size_t block = (c + 1) * kStep;
  auto* slab = static_cast<unsigned char*>(::operator new(block * kSlabBlocks));
  for (std::size_t i = kSlabBlocks - 1; i > 0; --i) {
    auto* b = reinterpret_cast<FreeBlock*>(slab + i * block);
    b->next = free_[c];
    free_[c] = b;
  }
  return slab;
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = classOf(size);
  auto* b = static_cast<FreeBlock*>(block);
  b->next = free_[c];
  free_[c] = b;
}

}  // namespace eng
