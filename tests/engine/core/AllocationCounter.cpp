/*
 * Replaces the program's plain operator new so that each call bumps one process-wide count; a
 * counter object stores the count at construction and later reports the difference.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // Asks for one byte when the size is zero, since malloc(0) may return null and would then be
  // thrown as bad_alloc.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace coretest {
AllocationCounter::AllocationCounter() : start_(g_allocations.load()) {}
AllocationCounter::~AllocationCounter() = default;
size_t AllocationCounter::count() const { return g_allocations.load() - start_; }
}  // namespace coretest
