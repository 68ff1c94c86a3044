// A dog run of 10 minutes of game time on "Dog Run1" at 60 frames a second:
// the runner makes every turn of the loop (the turn control pressed as each
// corner opens) and changes lane now and then. Reported as simulated seconds
// per wall second.
#include <benchmark/benchmark.h>

#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "modes/Corner.h"
#include "modes/PlayerMover.h"
#include "scenes/Builds.h"

namespace {
constexpr double kGameSeconds = 600.0;
constexpr float kFrame = 1.0f / 60.0f;

void BM_DogRunTenMinutes(benchmark::State& state) {
  float topSpeed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::ResetStatics();
    eng::World w;
    w.SetBuild(scenes::MakeBuild("dog"));
    w.LoadSceneNow(7);
    state.ResumeTiming();
    const int frames = static_cast<int>(kGameSeconds / kFrame);
    bool wasOpen = false;
    for (int f = 0; f < frames; ++f) {
      if (Corner::AtCorner && !wasOpen) eng::PressButton(w, "TurnLeft");
      wasOpen = Corner::AtCorner;
      if (f % 180 == 90) w.input().QueueKeyPress(f % 360 < 180 ? "left" : "right");
      w.RunFrame(kFrame);
    }
    if (w.Find("failed")) state.SkipWithError("the run ended before its 10 minutes");
    topSpeed = w.FindWithTag("Player")->GetComponent<PlayerMover>()->speed;
  }
  state.counters["sim_seconds_per_second"] =
      benchmark::Counter(kGameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["top_speed"] = topSpeed;
}
BENCHMARK(BM_DogRunTenMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
