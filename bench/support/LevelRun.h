// Plays a level on one world at 60 frames a second for a stretch of game
// time and measures it: wall time, heap allocations in the steady frames and
// the peak heap at ten minutes and at the end. The level's own driver
// presses its controls and restarts it when it ends.
//
// Steady state: every frame after the first minute of game time (the
// warm-up, in which each bench's level has shown every event of a play at
// least once: its pickups, hazards, shots and end, and a reload), except a
// frame in which a scene loads (a load's cost is the scene benchmark's).
// No other frame is left out: the figures are all the steady frames'
// allocations over their number, printed on a line of their own.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "CountingAllocator.h"
#include "engine/core/World.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmupFrames = 60 * 60;  // the first minute
constexpr int kTenMinutes = 600 * 60;  // frames

struct LevelFigures {
  double wallSeconds = 0;
  uint64_t steadyFrames = 0;
  uint64_t steadyAllocations = 0;
  uint64_t framesWithAllocations = 0;
  size_t peakHeapTenMinutes = 0;  // bytes
  size_t peakHeap = 0;
  int loads = 0;
};

// drive(world, frame) runs before each frame: input, restarts.
inline LevelFigures RunLevel(eng::World& w, int frames, const std::function<void(eng::World&, int)>& drive) {
  LevelFigures out;
  ResetPeak();
  const int firstLoads = w.scenesLoaded();
  int loads = firstLoads;
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) {
    drive(w, f);
    loads = w.scenesLoaded();  // a load the driver made runs before the frame
    const bool steady = f >= kWarmupFrames;
    const uint64_t before = Heap().allocations;
    if (steady) Tracing(true);
    w.RunFrame(kFrame);
    Tracing(false);
    const uint64_t made = Heap().allocations - before;
    if (steady && w.scenesLoaded() == loads) {
      ++out.steadyFrames;
      out.steadyAllocations += made;
      if (made) ++out.framesWithAllocations;
    }
    if (f + 1 == kTenMinutes) out.peakHeapTenMinutes = Heap().peakBytes;
  }
  loads = w.scenesLoaded();
  out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out.peakHeap = Heap().peakBytes;
  out.loads = loads - firstLoads;
  return out;
}

inline void Report(benchmark::State& state, const LevelFigures& f, int frames) {
  const double game = frames * static_cast<double>(kFrame);
  state.counters["sim_s_per_s"] = game / f.wallSeconds;
  state.counters["allocs_per_frame"] = f.steadyFrames ? double(f.steadyAllocations) / double(f.steadyFrames) : 0.0;
  state.counters["frames_alloc"] = static_cast<double>(f.framesWithAllocations);
  state.counters["steady_frames"] = static_cast<double>(f.steadyFrames);
  state.counters["loads"] = f.loads;
  state.counters["heap_10min_KiB"] = static_cast<double>(f.peakHeapTenMinutes) / 1024.0;
  state.counters["heap_end_KiB"] = static_cast<double>(f.peakHeap) / 1024.0;
  state.counters["rss_KiB"] = static_cast<double>(PeakResidentKb());
  std::printf("steady state over %d frames: %llu heap allocations in %llu steady frames (%.4f a frame, %llu frames with any)\n",
              frames, static_cast<unsigned long long>(f.steadyAllocations),
              static_cast<unsigned long long>(f.steadyFrames),
              f.steadyFrames ? double(f.steadyAllocations) / double(f.steadyFrames) : 0.0,
              static_cast<unsigned long long>(f.framesWithAllocations));
}

}  // namespace bench
