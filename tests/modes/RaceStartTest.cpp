/*
 * Follows a dog race from the first frame of its scene to shortly after the launch. Before the
 * launch the rivals walk to the start line by themselves while the player's dog waits; the play
 * button starts a countdown of four images, and its end or the skip button launches the race. The
 * camera turns to the player's dog 3 s after that. RaceScene runs one frame as it is built, so
 * static flags that the scene's start should meet must be set before it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/path/PositionTween.h"
#include "engine/time/Time.h"
#include "missions/thegoal_qx08.h"
#include "modes/CoinsUpdate.h"
#include "modes/dogstartmove.h"
#include "modes/startmission_qx08.h"
#include "RaceFixture.h"

using racefix::RaceScene;

namespace {
// Joins the names of all the images on show, so two at once would give "N3N2" and fail a
// comparison with one name; an empty string means none.
std::string countdownShown(RaceScene& s) {
  std::string out;
  for (const char* n : {"N3", "N2", "N1", "Ngo"})
    if (s.shown(n)) out += n;
  return out;
}
// The panel stands for the launch only until a result, as the finish hides it again.
bool launched(RaceScene& s) { return s.shown("Robotpanel"); }
}  // namespace

TEST(RaceStart, StartResetsTheFlagAndTheRaceCoins) {
  startmission_qx08::isMissionStarted = true;
  startmission_qx08::again = false;
  CoinsUpdate::NumberOfcoins = 40;
  RaceScene s;
  EXPECT_FALSE(startmission_qx08::isMissionStarted);
  EXPECT_EQ(CoinsUpdate::NumberOfcoins, 0);
  EXPECT_FALSE(startmission_qx08::again) << "the race never writes the dialog lock";
  EXPECT_FALSE(launched(s));
}

TEST(RaceStart, CountdownOneSecondEachThenTheLaunch) {
  RaceScene s;
  s.play();
  EXPECT_TRUE(s.shown("playbtn"));
  // N3 comes one frame after StartMission; the launch one frame after the
  // last image goes, 4 s on; the follow camera 3 s after the launch.
  const char* expected[] = {"N3", "N2", "N1", "Ngo"};
  for (const char* e : expected) {
    EXPECT_EQ(countdownShown(s), e);
    EXPECT_FALSE(launched(s));
    s.runFor(1.0);
  }
  s.frames(1);
  EXPECT_EQ(countdownShown(s), "");
  EXPECT_TRUE(launched(s));
  EXPECT_EQ(s.camera().cameraMode, eng::VehicleCamera::kFixed) << "still on the intro's point";
  // From launch to follow takes 3 s: after 2.9 s the camera must still be fixed, and 0.12 s more,
  // six frames, brings it to 3.02 s.
  s.runFor(2.9);
  EXPECT_EQ(s.camera().cameraMode, eng::VehicleCamera::kFixed);
  s.runFor(0.12);
  EXPECT_EQ(s.camera().cameraMode, eng::VehicleCamera::kFollow);
  EXPECT_EQ(s.camera().target.get(), &s.parts.dog->transform());
}

TEST(RaceStart, LaunchSetsEveryDogRunningAndShowsTheControls) {
  RaceScene s;
  s.play();
  EXPECT_FALSE(s.shown("RunBtn"));
  EXPECT_TRUE(s.shown("missionDia"));
  ASSERT_TRUE(s.press("playbtn"));
  EXPECT_EQ(countdownShown(s), "") << "skip hides every image at once";
  EXPECT_FALSE(s.shown("playbtn"));
  // The skip only ends the countdown; the launch itself comes in the frames after it.
  EXPECT_FALSE(launched(s));
  s.frames(2);
  EXPECT_TRUE(launched(s));
  EXPECT_TRUE(s.animator(s.w.Find("Gate")).enabled());
  EXPECT_TRUE(s.shown("RunBtn"));
  EXPECT_FALSE(s.shown("missionDia"));
  EXPECT_FALSE(s.shown("barksound"));
  EXPECT_TRUE(s.w.Find("Environment")->GetComponent<eng::AudioSource>()->isPlaying());
  EXPECT_TRUE(s.w.Find("introcamera")->GetComponent<eng::PositionTween>()->enabled());
  EXPECT_TRUE(s.animator(s.parts.dog).enabled());
  EXPECT_EQ(s.animator(s.parts.dog).currentState(), "Running");
  EXPECT_FALSE(s.animator(s.w.Find("Enjoyanim")).enabled());
  EXPECT_TRUE(s.animator(s.w.Find("Robot")).enabled());
  EXPECT_TRUE(s.parts.dog->GetComponent<thegoal_qx08>()->enabled());
  EXPECT_TRUE(s.parts.cage->GetComponent<thegoal_qx08>()->enabled());
  for (eng::GameObject* rival : s.parts.rivals) {
    SCOPED_TRACE(rival->name());
    EXPECT_TRUE(s.agent(rival).enabled());
    EXPECT_TRUE(rival->GetComponent<thegoal_qx08>()->enabled());
    EXPECT_EQ(s.animator(rival).currentState(), "Running");
    EXPECT_FALSE(rival->GetComponent<dogstartmove>()->enabled()) << "its agent alone moves it";
  }
  EXPECT_TRUE(s.parts.store->enabled());
  EXPECT_EQ(s.dogSpeed(), scenes::kRaceDogSceneSpeed) << "the scene's speed until a race button";
  // The follow camera 3 s after a skipped countdown's launch too.
  s.runFor(2.9);
  EXPECT_EQ(s.camera().cameraMode, eng::VehicleCamera::kFixed);
  s.runFor(0.12);
  EXPECT_EQ(s.camera().cameraMode, eng::VehicleCamera::kFollow);
}

TEST(RaceStart, RivalsWalkToTheStartLineAndIdle) {
  RaceScene s;
  eng::GameObject* rival = s.parts.rivals[0];
  const float z0 = rival->transform().position().z;
  s.runFor(1.0);
  // One second of walking covers a distance equal to the speed, so the two numbers can be compared
  // directly.
  EXPECT_NEAR(rival->transform().position().z - z0, scenes::kRivalWalkSpeed, 0.1f);
  s.runFor(4.0);
  for (eng::GameObject* r : s.parts.rivals) {
    SCOPED_TRACE(r->name());
    EXPECT_FALSE(r->GetComponent<dogstartmove>()->enabled());
    EXPECT_EQ(s.animator(r).currentState(), "Idle");
  }
  const float stopped = rival->transform().position().z;
  s.runFor(1.0);
  EXPECT_EQ(rival->transform().position().z, stopped);
  EXPECT_TRUE(s.animator(s.w.Find("Gate")).enabled()) << "the start point opens the gate's animator";
  // Nobody pressed play, so neither the walk nor the open gate may start the race.
  EXPECT_FALSE(launched(s));
  EXPECT_EQ(s.parts.dog->transform().position().z, 0.0f) << "the player's dog waits for the launch";
}

// The skip brings the launch within a few frames, while the rival is still short of the line. Had
// its walker stayed on, one second would add kRivalWalkSpeed to the distance its agent covers.
TEST(RaceStart, ARivalLaunchedBeforeTheLineRunsOnItsAgentAlone) {
  RaceScene s;
  s.launch();
  eng::GameObject* rival = s.parts.rivals[6];
  const eng::Vector3 a = rival->transform().position();
  s.runFor(1.0);
  const float moved = (rival->transform().position() - a).magnitude();
  EXPECT_NEAR(moved, s.agent(rival).speed, 0.05f) << "not its agent's speed plus the walker's";
}

TEST(RaceStart, JumpTriggerPlaysJumpOnTheDogsOnly) {
  RaceScene s;
  s.launch();
  eng::GameObject* jump = s.w.Find("Jumpp");
  const eng::Vector3 at = jump->transform().position();
  s.place(s.parts.dog, at);
  // Offsets of 5 to each side put three bodies in the trigger together; rival 3 is left out and
  // must go on running.
  s.place(s.parts.rivals[2], at + eng::Vector3{5, 0, 0});
  s.place(s.parts.cage, at + eng::Vector3{-5, 0, 0});
  s.frames(2);
  EXPECT_EQ(s.animator(s.parts.dog).currentState(), "Jump");
  EXPECT_EQ(s.animator(s.parts.rivals[2]).currentState(), "Jump");
  EXPECT_EQ(s.animator(s.parts.rivals[3]).currentState(), "Running");
}

TEST(RaceStart, TheBackKeyOpensNoPauseWhileTheLockIsOn) {
  RaceScene s;
  s.launch();
  ASSERT_TRUE(startmission_qx08::again) << "locked since the game started";
  s.w.input().QueueKeyPress("Escape");
  s.frames(2);
  EXPECT_FALSE(s.shown("paused"));
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  startmission_qx08::again = false;  // as the hub's resume leaves it
  // The same key now opens the pause, which shows that the lock, not a lost key press, stopped it
  // the first time.
  s.w.input().QueueKeyPress("Escape");
  s.frames(2);
  EXPECT_TRUE(s.shown("paused"));
}
