// The benchmarks' counting allocator: the bench programs replace the global
// operator new and delete with a pass-through to malloc that counts every
// allocation and keeps the live and peak heap bytes (by the block sizes
// malloc hands out). Counts are atomic and cheap, so the figures of a timed
// run stay honest. With BENCH_ALLOC_TRACE=N in the environment, the first N
// allocations made while tracing is on print a call stack to stderr, to find
// the code that allocates in a frame.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

struct HeapCounts {
  uint64_t allocations = 0;  // operator new calls so far
  size_t liveBytes = 0;      // held now
  size_t peakBytes = 0;      // the most held at once since ResetPeak()
};

HeapCounts Heap();
void ResetPeak();
// Prints the stacks of allocations while on, up to BENCH_ALLOC_TRACE in all.
void Tracing(bool on);
// The process's peak resident set, in kilobytes.
long PeakResidentKb();

}  // namespace bench
