// Races on "Tournament3" at 60 frames a second, from the intro to the result
// dialog: the countdown, the run button held from the launch, the
// slow-motion stretch and the win. One race to 60 s of frames (the dialog's
// frozen frames after the win), then ten minutes and an hour of game time
// with the race played again at each result dialog, with the steady frames'
// heap allocations and the peak heap. Reported as simulated seconds per wall
// second (frame time).
#include <benchmark/benchmark.h>

#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "scenes/Builds.h"
#include "support/LevelRun.h"

namespace {
using bench::kFrame;

void startRace(eng::World& w) {
  eng::Time::setTimeScale(1.0f);
  w.LoadSceneNow(w.build().IndexOf("Tournament3"));
  w.RunFrame(kFrame);
  eng::PressButton(w, "PlayGamee");
}

// Holds the run button once it shows.
struct RaceDriver {
  bool held = false;
  int races = 1;
  void operator()(eng::World& w, int) {
    if (w.Find("failed")) {
      startRace(w);
      held = false;
      ++races;
    }
    if (!held && w.Find("RunBtn")) {
      w.Find("RunBtn")->GetComponent<eng::EventTrigger>()->SendPointerDown({});
      held = true;
    }
  }
};

void BM_TournamentRace(benchmark::State& state) {
  constexpr double kSeconds = 60.0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::ResetStatics();
    eng::World w;
    w.SetBuild(scenes::MakeBuild("dog"));
    w.LoadSceneNow(w.build().IndexOf("Tournament3"));
    w.RunFrame(kFrame);
    state.ResumeTiming();
    eng::PressButton(w, "PlayGamee");
    const int frames = static_cast<int>(kSeconds / kFrame);
    bool held = false;
    for (int f = 0; f < frames; ++f) {
      if (!held && w.Find("RunBtn")) {
        w.Find("RunBtn")->GetComponent<eng::EventTrigger>()->SendPointerDown({});
        held = true;
      }
      w.RunFrame(kFrame);
    }
    if (!w.Find("failed")) state.SkipWithError("the race did not end");
  }
  state.counters["sim_seconds_per_second"] =
      benchmark::Counter(kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TournamentRace)->Unit(benchmark::kMillisecond);

// Arg: minutes of game time.
void BM_Races(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0)) * 60 * 60;
  bench::LevelFigures figures;
  int races = 0;
  for (auto _ : state) {
    eng::ResetStatics();
    eng::World w;
    w.SetBuild(scenes::MakeBuild("dog"));
    startRace(w);
    RaceDriver drive;
    figures = bench::RunLevel(w, frames, std::ref(drive));
    races = drive.races;
  }
  bench::Report(state, figures, frames);
  state.counters["races"] = races;
}
BENCHMARK(BM_Races)->Arg(10)->Arg(60)->Arg(120)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
