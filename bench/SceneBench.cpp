// Scene load and unload cost: a build whose second scene holds N objects
// (roots of ten objects each, names from a small set, one component apiece),
// loaded from an empty scene and unloaded back to it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"

namespace {
constexpr int kFamily = 10;  // objects under each root, the root included

struct Prop : eng::Component {
  ENG_COMPONENT_NO_OPS(Prop, eng::Component)
  int hits = 0;
};

eng::Build bigBuild(int objects) {
  eng::Build b;
  b.scenes.push_back({"Empty", [](eng::World&) {}});
  b.scenes.push_back({"Big", [objects](eng::World& w) {
                        for (int i = 0; i < objects; i += kFamily) {
                          eng::GameObject& root = w.CreateObject("Block" + std::to_string(i % 100));
                          root.AddComponent<Prop>();
                          for (int k = 1; k < kFamily; ++k)
                            w.CreateObject("Part" + std::to_string(k), &root.transform()).AddComponent<Prop>();
                        }
                      }});
  return b;
}

void perObject(benchmark::State& state) {
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * state.range(0),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SceneLoadAndUnload(benchmark::State& state) {
  eng::World w;
  w.SetBuild(bigBuild(static_cast<int>(state.range(0))));
  w.LoadSceneNow(0);
  for (auto _ : state) {
    w.LoadSceneNow(1);
    w.LoadSceneNow(0);
  }
  perObject(state);
}
BENCHMARK(BM_SceneLoadAndUnload)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SceneUnload(benchmark::State& state) {
  eng::World w;
  w.SetBuild(bigBuild(static_cast<int>(state.range(0))));
  w.LoadSceneNow(0);
  for (auto _ : state) {
    state.PauseTiming();
    w.LoadSceneNow(1);
    w.RunFrame(1.0f / 60.0f);  // starts run, as in play
    state.ResumeTiming();
    w.LoadSceneNow(0);
  }
  perObject(state);
}
BENCHMARK(BM_SceneUnload)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
