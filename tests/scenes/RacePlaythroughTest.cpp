/*
 * Plays scripted races of the dog build and checks them by the trace each run leaves, not by the
 * live world. Play returns the run's result, Find gives the index of a line holding a fragment,
 * and ExpectInOrder chains such searches so that each step must come after the one before. FrameOf
 * turns a line into its frame number, which lets a test measure the distance between two events. A
 * negative index means nothing was found, and that is how the tests state that something did not
 * happen.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/Runner.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "scenes/Builds.h"
#include "DogBuildRun.h"
#include "ScriptFiles.h"

namespace {

// Writes the physics step to the log when its scene starts.
class StepProbe : public eng::Component {
  ENG_COMPONENT_NO_OPS(StepProbe, eng::Component)
 public:
  // Logging puts the value among the scene's own events, so a test can see whether a step
  // shortened by slow motion carried over into the menu.
  void Start() override {
    char line[64];
    std::snprintf(line, sizeof line, "physics step %.4f", eng::Time::fixedDeltaTime());
    eng::Log::Write(line);
  }
};

// The dog build with the probe on its menu, played from a fresh store.
// Every scene object the race uses is there: no step stops on a missing one.
app::RunResult Play(const char* script) {
  app::RunResult r = scenetest::PlayDogBuild(scenetest::ReadPlaythrough(script), "MainMenu", [](eng::World& w) {
    w.CreateObject("StepProbe").AddComponent<StepProbe>();
  });
  EXPECT_LT(scenetest::FindLine(r, "missing reference"), 0);
  return r;
}

int Find(const app::RunResult& r, const std::string& fragment, int from = 0) {
  return scenetest::FindLine(r, fragment, from);
}
// The trace holds `steps` in this order after `from`; returns the last one's line.
int ExpectInOrder(const app::RunResult& r, const std::string& from, std::initializer_list<const char*> steps) {
  // When `from` is missing this is -1, and the steps are then searched from the first line, so
  // their own failures are still reported.
  int at = Find(r, from);
  EXPECT_GE(at, 0) << from;
  for (const char* step : steps) {
    // Starting one line further keeps a step from matching the line found before it; a text listed
    // twice needs two lines.
    const int next = Find(r, step, at + 1);
    EXPECT_GE(next, 0) << "missing after line " << at << ": " << step;
    if (next < 0) return -1;
    at = next;
  }
  return at;
}
int FrameOf(const std::string& line) {
  // Stays -1 when the line does not begin with a frame number, as sscanf then writes nothing.
  int frame = -1;
  std::sscanf(line.c_str(), "[frame %d", &frame);
  return frame;
}

}  // namespace

TEST(RacePlaythrough, ATournamentRaceWonRaisesItsStageAndBanksTheBonus) {
  const app::RunResult r = Play("race_tournament_win.txt");
  ExpectInOrder(r, "scene     LevelSelection", {"pref      OpenTournment2 = 0"});
  ExpectInOrder(r, "scene     Tournament2 (5)",
                {"object    Ngo off", "object    GameControls on", "object    nitrobtn2 on", "object    Lap1 off",
                 "timescale 0.09", "timescale 1", "object    Lap2 off", "object    successs on",
                 "object    winparticles on", "pref      OpenTournment2 = 1", "object    failed on", "timescale 0",
                 "pref      TotalCoins = 300"});
  const int win = Find(r, "object    successs on");
  EXPECT_EQ(FrameOf(r.traceLines[Find(r, "object    failed on")]) - FrameOf(r.traceLines[win]), 120)
      << "the result dialog 2 s after the win";
  // The search starts at the win, so switching the content off earlier does not count.
  EXPECT_LT(Find(r, "object    successs off", win), 0) << "the win content stays on";
  EXPECT_LT(Find(r, "OpenTournment1 = 1"), 0);
}

TEST(RacePlaythrough, ARaceLostSavesNothing) {
  const app::RunResult r = Play("race_lost.txt");
  const int lost = ExpectInOrder(r, "scene     Quick Race (3)",
                                 {"object    GameControls on", "object    Robotpanel off", "object    failed on",
                                  "timescale 0", "object    Btn_Next off"});
  ASSERT_GE(lost, 0);
  // The bare word matches a write to whichever key, from the dialog on.
  EXPECT_LT(Find(r, "pref", Find(r, "object    failed on")), 0) << "no write after the loss";
  EXPECT_LT(Find(r, "successs on"), 0);
  EXPECT_LT(Find(r, "OpenTournment1 = 1"), 0);
}

TEST(RacePlaythrough, ASkippedCountdownLaunchesOnTheNextFrame) {
  const app::RunResult r = Play("race_skip.txt");
  const int press = ExpectInOrder(r, "scene     Tournament1 (4)", {"object    N2 on", "press     playbtn"});
  ASSERT_GE(press, 0);
  const int off = ExpectInOrder(r, "press     playbtn", {"object    N2 off", "object    playbtn off"});
  // Searched from the press on, so an earlier showing of the panel is not taken for the launch.
  const int launch = Find(r, "object    Robotpanel on", press);
  ASSERT_GE(launch, 0);
  // The countdown clears in the frame of the press and the launch follows one later: pressed in
  // frame 100, cleared in 100, launched in 101.
  EXPECT_EQ(FrameOf(r.traceLines[off]), FrameOf(r.traceLines[press]));
  EXPECT_EQ(FrameOf(r.traceLines[launch]), FrameOf(r.traceLines[press]) + 1);
  EXPECT_LT(Find(r, "object    N1 on", press), 0);
  EXPECT_LT(Find(r, "object    Ngo on", press), 0);
  ExpectInOrder(r, "press     playbtn", {"object    successs on", "pref      OpenTournment1 = 1", "object    failed on"});
}

TEST(RacePlaythrough, SlowMotionEndedByTheResultDialogLeavesTheNextSceneAtFullStep) {
  const app::RunResult r = Play("race_slow_motion.txt");
  ExpectInOrder(r, "scene     Quick Race (3)",
                {"timescale 0.09", "object    failed on", "timescale 0", "press     Btn_Main", "scene     MainMenu (1)",
                 "physics step 0.0200"});
  // A chain of its own, which leaves open whether this line comes before or after the probe's.
  ExpectInOrder(r, "scene     MainMenu (1)", {"timescale 1"});
  EXPECT_LT(Find(r, "timescale 0.09", Find(r, "object    failed on")), 0) << "slow motion yields to the dialog";
}
