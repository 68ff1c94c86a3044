// The busiest street level, Level8 of the city build, at 60 frames a second
// after its first frame: the robot walking its street past the kill-count
// gangsters (the intro played through), six traffic cars on their ring
// road, four pedestrians and the side-street gangsters. The robot's health
// is held, so no defeat pauses the game: the gangsters wake, charge and fire
// at it all the time; their bolts push it slowly down its street, and the
// level is played again if it is pushed off the street's end and falls. One
// minute of game time, then ten minutes and an hour (the level also played
// again whenever its clock ends it), with the steady
// frames' heap allocations and the peak heap. Reported as simulated seconds
// per wall second.
#include <benchmark/benchmark.h>

#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "player/RobotHealth.h"
#include "scenes/Builds.h"
#include "support/LevelRun.h"

namespace {
using bench::kFrame;

// Below the street: the robot has fallen off its end.
constexpr float kFallen = -5.0f;

// Loads Level8 and runs its first frame with the robot's health held; returns the robot.
eng::Transform* startLevel(eng::World& w) {
  eng::Time::setTimeScale(1.0f);
  w.LoadSceneNow(w.build().IndexOf("Level8"));
  w.RunFrame(kFrame);
  eng::GameObject* robot = w.FindWithTag("Player");
  robot->GetComponent<RobotHealth>()->setEnabled(false);
  return &robot->transform();
}

// The intro's two presses, half a second and a second into a play.
struct StreetDriver {
  eng::Transform* robot = nullptr;
  int started = 0;
  void operator()(eng::World& w, int f) {
    if (eng::Time::timeScale() != 1.0f || robot->position().y < kFallen) {
      robot = startLevel(w);
      started = f;
    }
    if (f - started == 30) eng::PressButton(w, "PlayGamee");
    if (f - started == 60) eng::PressButton(w, "playbtn");
  }
};

void BM_StreetLevelOneMinute(benchmark::State& state) {
  constexpr double kGameSeconds = 60.0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::ResetStatics();
    eng::World w;
    w.SetBuild(scenes::MakeBuild("city"));
    eng::Transform* robot = startLevel(w);
    state.ResumeTiming();
    StreetDriver drive{robot};
    const int frames = static_cast<int>(kGameSeconds / kFrame);
    for (int f = 0; f < frames; ++f) {
      drive(w, f);
      w.RunFrame(kFrame);
    }
    if (!w.Find("TrafficCar1")) state.SkipWithError("no traffic in the street");
    if (eng::Time::timeScale() != 1.0f) state.SkipWithError("the level ended before its minute");
  }
  state.counters["sim_seconds_per_second"] =
      benchmark::Counter(kGameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StreetLevelOneMinute)->Unit(benchmark::kMillisecond);

// Arg: minutes of game time.
void BM_StreetLevel(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0)) * 60 * 60;
  bench::LevelFigures figures;
  for (auto _ : state) {
    eng::ResetStatics();
    eng::World w;
    w.SetBuild(scenes::MakeBuild("city"));
    figures = bench::RunLevel(w, frames, StreetDriver{startLevel(w)});
    if (!w.Find("TrafficCar1")) state.SkipWithError("no traffic in the street");
  }
  bench::Report(state, figures, frames);
}
BENCHMARK(BM_StreetLevel)->Arg(10)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
