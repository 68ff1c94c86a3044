// A whole race on "Tournament3" at 60 frames a second, from the intro to the
// result dialog: the countdown, the run button held from the launch, the
// slow-motion stretch and the win, then the dialog's frozen frames to 60 s of
// frames. Reported as simulated seconds per wall second (frame time).
#include <benchmark/benchmark.h>

#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "scenes/Builds.h"

namespace {
constexpr double kSeconds = 60.0;
constexpr float kFrame = 1.0f / 60.0f;

void BM_TournamentRace(benchmark::State& state) {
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

}  // namespace
