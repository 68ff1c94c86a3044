// The busiest street level, Level8 of the city build: 60 s of game time at
// 60 frames a second after its first frame, the robot walking its street
// past the kill-count gangsters (the intro played through), six traffic cars
// on their ring road, four pedestrians and the side-street gangsters. The
// robot's health is held, so no ending pauses the game: the gangsters wake,
// charge and fire at it for the whole minute. Reported as simulated seconds
// per wall second.
#include <benchmark/benchmark.h>

#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "player/RobotHealth.h"
#include "scenes/Builds.h"

namespace {
constexpr double kGameSeconds = 60.0;
constexpr float kFrame = 1.0f / 60.0f;

void BM_StreetLevelOneMinute(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    eng::ResetStatics();
    eng::World w;
    w.SetBuild(scenes::MakeBuild("city"));
    w.LoadSceneNow(w.build().IndexOf("Level8"));
    w.RunFrame(kFrame);
    w.FindWithTag("Player")->GetComponent<RobotHealth>()->setEnabled(false);
    state.ResumeTiming();
    const int frames = static_cast<int>(kGameSeconds / kFrame);
    for (int f = 0; f < frames; ++f) {
      if (f == 30) eng::PressButton(w, "PlayGamee");
      if (f == 60) eng::PressButton(w, "playbtn");
      w.RunFrame(kFrame);
    }
    if (!w.Find("TrafficCar1")) state.SkipWithError("no traffic in the street");
    if (eng::Time::timeScale() != 1.0f) state.SkipWithError("the level ended before its minute");
  }
  state.counters["sim_seconds_per_second"] =
      benchmark::Counter(kGameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StreetLevelOneMinute)->Unit(benchmark::kMillisecond);

}  // namespace
