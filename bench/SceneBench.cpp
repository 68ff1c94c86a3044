// Scene load and unload cost: a build whose second scene holds N objects
// (roots of ten objects each, names from a small set, one component apiece),
// loaded from an empty scene and unloaded back to it; and the biggest
// built-in scene (the most objects after its load, over every build),
// loaded from an empty scene and unloaded after its first frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "scenes/Builds.h"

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

struct Biggest {
  eng::Build build;  // with an empty scene at the end
  int index = -1;
  size_t objects = 0;
};

Biggest findBiggest() {
  Biggest best;
  for (const std::string& name : scenes::BuildNames()) {
    eng::Build b = scenes::MakeBuild(name);
    for (int i = 0; i < b.count(); ++i) {
      eng::ResetStatics();
      eng::World w;
      w.SetBuild(b);
      w.LoadSceneNow(i);
      if (w.objectCount() > best.objects) {
        best.objects = w.objectCount();
        best.index = i;
        best.build = b;
      }
    }
  }
  best.build.scenes.push_back({"Empty", [](eng::World&) {}});
  return best;
}

const Biggest& biggest() {
  static const Biggest b = findBiggest();
  return b;
}

void labelBiggest(benchmark::State& state) {
  const Biggest& b = biggest();
  state.SetLabel(b.build.name + " " + b.build.scenes[static_cast<size_t>(b.index)].name);
  state.counters["objects"] = static_cast<double>(b.objects);
}

// Sets the biggest scene's build and loads its empty scene; its index.
int onEmpty(eng::World& w) {
  w.SetBuild(biggest().build);
  const int empty = biggest().build.count() - 1;
  w.LoadSceneNow(empty);
  return empty;
}

// Timed: the load from the empty scene (its builder, awake and enable).
void BM_BiggestSceneLoad(benchmark::State& state) {
  const Biggest& b = biggest();
  eng::ResetStatics();
  eng::World w;
  const int empty = onEmpty(w);
  for (auto _ : state) {
    w.LoadSceneNow(b.index);
    state.PauseTiming();
    w.LoadSceneNow(empty);
    state.ResumeTiming();
  }
  labelBiggest(state);
}
BENCHMARK(BM_BiggestSceneLoad)->Unit(benchmark::kMicrosecond);

// Timed: the unload back to the empty scene, after the first frame has run.
void BM_BiggestSceneUnload(benchmark::State& state) {
  const Biggest& b = biggest();
  eng::ResetStatics();
  eng::World w;
  const int empty = onEmpty(w);
  for (auto _ : state) {
    state.PauseTiming();
    w.LoadSceneNow(b.index);
    w.RunFrame(1.0f / 60.0f);
    state.ResumeTiming();
    w.LoadSceneNow(empty);
  }
  labelBiggest(state);
}
BENCHMARK(BM_BiggestSceneUnload)->Unit(benchmark::kMicrosecond);

}  // namespace
