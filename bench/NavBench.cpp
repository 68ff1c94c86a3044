// 100 navigation agents shuttling across a 60 x 60 floor with a row of
// pillars in the middle: one world frame (their crowd step) per iteration.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"

namespace {

// Sends its agent to the far side whenever it arrives.
struct Shuttle : eng::Component {
  ENG_COMPONENT(Shuttle)
  float side = 25.0f;
  void Update() override {
    auto* agent = GetComponent<eng::NavAgent>();
    // An agent still more than 0.5 from its target is left alone; one with no destination yet goes
    // straight on to get one.
    if (agent->hasDestination() && agent->remainingDistance() > 0.5f) return;
    // Flipped before use: from 25 the first target is x = -25, on the starting side, and the next
    // is 25.
    side = -side;
    const eng::Vector3 at = transform().position();
    // Keeping z makes each trip run straight along x, so agents whose row meets a pillar have to
    // steer round it.
    agent->SetDestination({side, 0, at.z});
  }
};
ENG_NO_OPERATIONS(Shuttle, eng::Component)

void Box(eng::World& w, eng::Vector3 center, eng::Vector3 size, bool walkable) {
  auto& o = w.CreateObject(walkable ? "floor" : "pillar");
  o.transform().setPosition(center);
  o.AddComponent<eng::BoxCollider>()->setSize(size);
  // Only the floor is marked walkable; a pillar is just a collider.
  if (walkable) o.AddComponent<eng::NavWalkable>();
}

void BM_NavCrowd100(benchmark::State& state) {
  eng::World w;
  // The floor's top is at y = 0 (centre -0.5, height 1). Nine pillars 2 wide stand 6 apart from z
  // = -24 to 24, leaving gaps of 4. The agents start in 25 rows of four, from x = -25 to -20.5.
  w.SetBuild({"bench", {{"crossing", [](eng::World& world) {
                           Box(world, {0, -0.5f, 0}, {60, 1, 60}, true);
                           for (int i = -4; i <= 4; ++i) Box(world, {0, 1, i * 6.0f}, {2, 2, 2}, false);
                           for (int i = 0; i < 100; ++i) {
                             auto& o = world.CreateObject("agent");
                             o.transform().setPosition({-25.0f + (i % 4) * 1.5f, 0, -25.0f + (i / 4) * 2.0f});
                             o.AddComponent<eng::NavAgent>()->speed = 4.0f;
                             o.AddComponent<Shuttle>();
                           }
                         }}}});
  w.LoadSceneNow(0);
  w.RunFrames(30, 1.0f / 30);  // paths found, everyone under way
  const auto began = std::chrono::steady_clock::now();
  for (auto _ : state) w.RunFrame(1.0f / 30);
  // Timed by its own clock around the whole loop, then averaged: 50,000 us over 100 iterations
  // reports 500.
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - began;
  state.counters["us_per_step"] = benchmark::Counter(spent.count(), benchmark::Counter::kAvgIterations);
  state.counters["agents"] = w.System<eng::NavWorld>().agentCount();
}
BENCHMARK(BM_NavCrowd100)->Unit(benchmark::kMicrosecond);

}  // namespace

