/*
 * Replaces the global operator new and delete so that blocks are counted on the way in and
 * subtracted on the way out. The forms of new defined here all end in counted(), which updates the
 * totals, raises the peak and may print a stack; the forms of delete end in release(). The totals
 * are atomics shared by all threads, while the guard against tracing recursively is kept per
 * thread.
 */
#include "CountingAllocator.h"

#include <execinfo.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> allocations{0};
std::atomic<size_t> live{0};
std::atomic<size_t> peak{0};
std::atomic<int> traceLeft{-1};  // unread until the first Tracing(true)
std::atomic<bool> traceOn{false};
thread_local bool tracing = false;

void traceStack() {
  if (tracing || !traceOn.load(std::memory_order_relaxed) || traceLeft.load(std::memory_order_relaxed) <= 0) return;
  tracing = true;  // backtrace may allocate on its first call
  traceLeft.fetch_sub(1, std::memory_order_relaxed);
  void* frames[24];
  const int n = backtrace(frames, 24);
  static const char kRule[] = "---- allocation\n";
  (void)!write(2, kRule, sizeof kRule - 1);
  backtrace_symbols_fd(frames, n, 2);
  tracing = false;
}

void* counted(void* p) {
  if (!p) return p;
  allocations.fetch_add(1, std::memory_order_relaxed);
  // fetch_add returns the value before the addition, so the block's size is added once more: with
  // 100 bytes live and a 24-byte block, now is 124.
  const size_t now = live.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
  size_t top = peak.load(std::memory_order_relaxed);
  // A failed exchange reloads top, so the loop ends when this total is stored or another thread
  // has set a peak at least as high.
  while (now > top && !peak.compare_exchange_weak(top, now, std::memory_order_relaxed)) {
  }
  traceStack();
  return p;
}

void* allocate(size_t size) {
  // malloc(0) may return null, which would be mistaken for exhausted memory and throw.
  void* p = counted(std::malloc(size ? size : 1));
  if (!p) throw std::bad_alloc();
  return p;
}

void* allocateAligned(size_t size, std::align_val_t align) {
  const size_t a = static_cast<size_t>(align);
  // aligned_alloc wants a multiple of the alignment, so the size is rounded up: 40 bytes at 32
  // become 71 / 32 * 32 = 64.
  void* p = counted(std::aligned_alloc(a, (size + a - 1) / a * a));
  if (!p) throw std::bad_alloc();
  return p;
}

void release(void* p) noexcept {
  if (!p) return;
  // The size has to be read before free, and is the same measure counted() added, so live
  // balances.
  live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}
}  // namespace

namespace bench {
HeapCounts Heap() { return {allocations.load(), live.load(), peak.load()}; }
void ResetPeak() { peak.store(live.load()); }
void Tracing(bool on) {
  // A negative count means the variable has not been read yet. Later calls keep what is left of
  // the budget, which matters because RunLevel switches tracing on again for each steady frame.
  if (on && traceLeft.load() < 0) {
    const char* n = std::getenv("BENCH_ALLOC_TRACE");
    traceLeft.store(n ? std::atoi(n) : 0);
  }
  traceOn.store(on);
}
long PeakResidentKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}
}  // namespace bench

void* operator new(size_t size) { return allocate(size); }
void* operator new[](size_t size) { return allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return counted(std::malloc(size ? size : 1)); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return counted(std::malloc(size ? size : 1)); }
void* operator new(size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new[](size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, size_t) noexcept { release(p); }
void operator delete[](void* p, size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
