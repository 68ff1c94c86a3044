// Frame dispatch cost: one frame of 10,000 updating components against a
// plain loop of 10,000 virtual calls on the same objects, a frame with
// 1,000 routines waiting, and a frame with 10,000 long waits pending and
// ten routines due.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"

namespace {
constexpr int kComponents = 10000;
constexpr int kRoutines = 1000;
constexpr int kLongWaits = 10000;
constexpr int kDue = 10;

struct Spinner : eng::Component {
  ENG_COMPONENT_NO_OPS(Spinner, eng::Component)
  int ticks = 0;
  // DoNotOptimize keeps the compiler from dropping the count, which nothing reads.
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};

struct Sleeper : eng::Component {
  ENG_COMPONENT_NO_OPS(Sleeper, eng::Component)
  eng::Routine Sleep() {
    // At 1/60 s a frame one wait lasts about 60,000 frames, so the routine is nearly always
    // pending.
    for (;;) co_await eng::Wait(1000.0);
  }
  eng::Routine Tick() {
    // A zero wait makes the routine due again frame after frame, unlike Sleep.
    for (;;) co_await eng::Wait(0.0);
  }
};

// The frame run here gets the components' starts over before any timing. The pointers are good
// only while the world lives.
std::vector<Spinner*> fill(eng::World& w) {
  std::vector<Spinner*> all;
  for (int i = 0; i < kComponents; ++i) all.push_back(w.CreateObject("s").AddComponent<Spinner>());
  w.RunFrame(0.0f);  // starts
  return all;
}

// Rate and invert together turn the count into time per component: at 50 us a frame, 10,000
// components come to 5 ns each.
void perComponent(benchmark::State& state) {
  state.counters["ns_per_component"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kComponents,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameDispatch(benchmark::State& state) {
  eng::World w;
  fill(w);
  for (auto _ : state) w.RunFrame(1.0f / 60.0f);
  perComponent(state);
}
BENCHMARK(BM_FrameDispatch)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop(benchmark::State& state) {
  eng::World w;
  std::vector<Spinner*> all = fill(w);
  // Called through the base type, Update goes by virtual dispatch with no engine work around it,
  // the baseline for BM_FrameDispatch.
  std::vector<eng::Component*> base(all.begin(), all.end());
  for (auto _ : state)
    for (eng::Component* c : base) c->Update();
  perComponent(state);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

void BM_FrameWithPendingRoutines(benchmark::State& state) {
  eng::World w;
  for (int i = 0; i < kRoutines; ++i) {
    auto* s = w.CreateObject("r").AddComponent<Sleeper>();
    s->StartCoroutine(s->Sleep());
  }
  // Run outside the timed loop, so the first frame after the routines start is not measured.
  w.RunFrame(0.0f);
  for (auto _ : state) w.RunFrame(1.0f / 60.0f);
  state.counters["ns_per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRoutines,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithPendingRoutines)->Unit(benchmark::kMicrosecond);

void BM_FrameWithLongWaitsAndFewDue(benchmark::State& state) {
  eng::World w;
  for (int i = 0; i < kLongWaits; ++i) {
    auto* s = w.CreateObject("r").AddComponent<Sleeper>();
    s->StartCoroutine(s->Sleep());
    // Every 1,000th object (10,000 / 10) also runs Tick: i = 0, 1000, up to 9000, ten in all. The
    // other objects only sleep.
    if (i % (kLongWaits / kDue) == 0) s->StartCoroutine(s->Tick());
  }
  w.RunFrame(0.0f);
  for (auto _ : state) w.RunFrame(1.0f / 60.0f);
  // Read once after the loop, as a check that the long waits were still pending.
  state.counters["pending"] = static_cast<double>(w.routines().pending());
}
BENCHMARK(BM_FrameWithLongWaitsAndFewDue)->Unit(benchmark::kMicrosecond);

}  // namespace

