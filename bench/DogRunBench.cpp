// 10 minutes of game time on "Dog Run1" at 60 frames a second: the runner
// makes every turn (the turn control pressed as each corner opens) and
// steps out to a side lane now and then, meeting the level's hazards and its end; each
// time a run ends on the failed dialog the level is played again. Reported
// as simulated seconds per wall second, with the number of runs.
#include <benchmark/benchmark.h>

#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "modes/Corner.h"
#include "modes/PlayerMover.h"
#include "scenes/Builds.h"

namespace {
constexpr double kGameSeconds = 600.0;
constexpr float kFrame = 1.0f / 60.0f;

void BM_DogRunTenMinutes(benchmark::State& state) {
  float topSpeed = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::ResetStatics();
    eng::World w;
    w.SetBuild(scenes::MakeBuild("dog"));
    w.LoadSceneNow(7);
    state.ResumeTiming();
    const int frames = static_cast<int>(kGameSeconds / kFrame);
    bool wasOpen = false;
    runs = 1;
    for (int f = 0; f < frames; ++f) {
      if (w.Find("failed")) {
        eng::Time::setTimeScale(1.0f);
        w.LoadSceneNow(7);
        ++runs;
      }
      if (Corner::AtCorner && !wasOpen) eng::PressButton(w, "TurnLeft");
      wasOpen = Corner::AtCorner;
      // Out to a side lane for half a second and back, left and right in turn.
      if (f % 180 == 90) w.input().QueueKeyPress(f % 360 < 180 ? "left" : "right");
      if (f % 180 == 120) w.input().QueueKeyPress(f % 360 < 180 ? "right" : "left");
      w.RunFrame(kFrame);
    }
    if (eng::GameObject* body = w.FindWithTag("Player")) topSpeed = body->GetComponent<PlayerMover>()->speed;
  }
  state.counters["sim_seconds_per_second"] =
      benchmark::Counter(kGameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["top_speed"] = topSpeed;
  state.counters["runs"] = runs;
}
BENCHMARK(BM_DogRunTenMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
