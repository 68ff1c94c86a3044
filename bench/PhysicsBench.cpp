// 1,000 boxes resting on a floor with 100 triggers around some of them: our
// physics step (transform sync, drag, Bullet, write-back, pair diff and
// callbacks) against stepping the same Bullet world alone.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Counts what its trigger hears, so every stay is really dispatched.
struct ZoneCounter : eng::Component {
  ENG_COMPONENT(ZoneCounter)
  int heard = 0;
  void OnTriggerEnter(eng::Collider&) override { ++heard; }
  void OnTriggerStay(eng::Collider&) override { ++heard; }
};
ENG_NO_OPERATIONS(ZoneCounter, eng::Component)

constexpr int kBodies = 1000;
constexpr int kTriggers = 100;
constexpr float kStep = 0.02f;

void BuildScene(eng::World& w) {
  auto& floor = w.CreateObject("floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.AddComponent<eng::BoxCollider>()->setSize({100, 1, 100});
  for (int i = 0; i < kBodies; ++i) {
    auto& o = w.CreateObject("crate");
    o.transform().setPosition({-40.0f + (i % 32) * 2.5f, 0.5f, -40.0f + (i / 32) * 2.5f});
    o.AddComponent<eng::BoxCollider>();
    o.AddComponent<eng::Rigidbody>();
  }
  for (int i = 0; i < kTriggers; ++i) {
    const int at = i * (kBodies / kTriggers);
    auto& o = w.CreateObject("zone");
    o.transform().setPosition({-40.0f + (at % 32) * 2.5f, 1.0f, -40.0f + (at / 32) * 2.5f});
    auto* box = o.AddComponent<eng::BoxCollider>();
    box->setSize({2, 1.8f, 2});
    box->setIsTrigger(true);
    o.AddComponent<ZoneCounter>();
  }
}

// Steps with `step` after the crates have settled and report microseconds per step.
template <class Step>
void RunSteps(benchmark::State& state, Step step) {
  eng::World w;
  BuildScene(w);
  w.RunFrames(200, kStep);  // everyone at rest
  eng::PhysicsWorld& physics = w.System<eng::PhysicsWorld>();
  const auto began = std::chrono::steady_clock::now();
  for (auto _ : state) step(physics);
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - began;
  state.counters["us_per_step"] = benchmark::Counter(spent.count(), benchmark::Counter::kAvgIterations);
  state.counters["pairs"] = physics.pairCount();
}

void BM_PhysicsStepOurs(benchmark::State& state) {
  RunSteps(state, [](eng::PhysicsWorld& p) { p.PhysicsStep(kStep); });
}
BENCHMARK(BM_PhysicsStepOurs)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepBulletOnly(benchmark::State& state) {
  RunSteps(state, [](eng::PhysicsWorld& p) { p.SimulateOnly(kStep); });
}
BENCHMARK(BM_PhysicsStepBulletOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
