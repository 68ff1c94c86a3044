// "Dog Run1" at 60 frames a second for ten minutes and for an hour of game
// time: the runner makes every turn (the turn control pressed as each corner
// opens) and steps out to a side lane now and then, meeting the level's
// hazards and its end; each time a run ends on the failed dialog the level
// is played again (for ten minutes, an hour and two: the trace and the log
// keep their records in fixed memory from the start, so the peak heap holds).
// Reported as simulated seconds per wall second, with the number of runs,
// the steady frames' heap allocations and the peak heap.
#include <benchmark/benchmark.h>

#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "modes/Corner.h"
#include "modes/PlayerMover.h"
#include "scenes/Builds.h"
#include "support/LevelRun.h"

namespace {
constexpr int kRunLevel = 7;

struct RunDriver {
  bool wasOpen = false;
  int runs = 1;
  void operator()(eng::World& w, int f) {
    if (w.Find("failed")) {
      eng::Time::setTimeScale(1.0f);
      w.LoadSceneNow(kRunLevel);
      ++runs;
    }
    if (Corner::AtCorner && !wasOpen) eng::PressButton(w, "TurnLeft");
    wasOpen = Corner::AtCorner;
    // Out to a side lane for half a second and back, left and right in turn.
    if (f % 180 == 90) w.input().QueueKeyPress(f % 360 < 180 ? "left" : "right");
    if (f % 180 == 120) w.input().QueueKeyPress(f % 360 < 180 ? "right" : "left");
  }
};

// Arg: minutes of game time.
void BM_DogRun(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0)) * 60 * 60;
  bench::LevelFigures figures;
  float topSpeed = 0;
  int runs = 0;
  for (auto _ : state) {
    eng::ResetStatics();
    eng::World w;
    w.SetBuild(scenes::MakeBuild("dog"));
    w.LoadSceneNow(kRunLevel);
    w.RunFrame(bench::kFrame);
    RunDriver drive;
    figures = bench::RunLevel(w, frames, std::ref(drive));
    runs = drive.runs;
    if (eng::GameObject* body = w.FindWithTag("Player")) topSpeed = body->GetComponent<PlayerMover>()->speed;
  }
  bench::Report(state, figures, frames);
  state.counters["top_speed"] = topSpeed;
  state.counters["runs"] = runs;
}
BENCHMARK(BM_DogRun)->Arg(10)->Arg(60)->Arg(120)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
