#pragma once
// A free list of memory blocks for one kind of thing the game makes and
// ends over and over (routine frames, scene objects, components). Blocks
// come in 32-byte size classes up to kLargest bytes; a block given back
// waits on its class's list for the next thing of that size, so a game that
// keeps making and ending the same kinds allocates nothing once it has seen
// its busiest moment. An empty class takes kSlabBlocks blocks from the heap
// at once, so a later, busier moment seldom allocates. Blocks are kept for
// the life of the program (they stay reachable from the list); larger sizes
// use the heap directly.
// Under AddressSanitizer every block uses the heap, so a use after the end
// is still caught. Not thread safe: the game runs on one thread.
#include <cstddef>

namespace eng {

class BlockPool {
 public:
  static constexpr std::size_t kStep = 32;
  static constexpr std::size_t kLargest = 2048;
  static constexpr std::size_t kSlabBlocks = 8;

  void* Take(std::size_t size);
  void Give(void* block, std::size_t size) noexcept;

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  FreeBlock* free_[kLargest / kStep] = {};
};

}  // namespace eng
