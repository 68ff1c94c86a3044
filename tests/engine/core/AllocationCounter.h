#pragma once
// Counts heap allocations made through operator new while a counter is alive
// (this test program replaces the global operator new to do it).
#include <cstddef>

namespace coretest {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;
  size_t count() const;

 private:
  size_t start_;
};

}  // namespace coretest
