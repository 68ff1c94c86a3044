/*
 * These tests drive the runner's controller through jumps, slides, stumbles and lane changes, and
 * check when each timed end arrives and what shape it leaves behind. Each one builds a RunScene,
 * whose constructor already runs the first frame, then calls the controller or queues input and
 * steps the scene in 0.02 s frames. The state they read is static flags plus the body's capsule
 * and the two robot animators, so the static flags must be reset before a second scene is built
 * inside one test. Checks sit a little before and after the expected moment, because an end can
 * only land on a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "modes/CoinsUpdate.h"
#include "modes/Corner.h"
#include "modes/MissionCompleteTrue.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/Playerhit.h"
#include "modes/cornertwo.h"
#include "tests/modes/RunFixture.h"

using runfix::RunScene;
using S = SwatControllertest;

namespace {
// Capsule height that a jump's end leaves. A run starts at 1.37 and a slide's end restores 1.37,
// so the height tells which end ran last.
constexpr float kRunHeight = 0.7744414f;

// The two models swap by their animators: Robot2 plays the actions while Robot1 is off, and
// Running below is the reverse. Both animators are checked, so a half-finished swap matches
// neither.
bool Acting(RunScene& run, const char* state) {
  return !run.animator("Robot1").enabled() && run.animator("Robot2").enabled() &&
         run.animator("Robot2").currentState() == state;
}
bool Running(RunScene& run) { return run.animator("Robot1").enabled() && !run.animator("Robot2").enabled(); }
}  // namespace

// Everything is spoilt before the scene exists, because the RunScene constructor runs the frame in
// which the start does its resets.
TEST(RunnerController, StartPutsTheRunStateBackToARunsStart) {
  for (eng::Static<bool>* flag : {&S::IsFlyjet, &S::Islaydown, &S::Isjump, &S::IsShoes, &S::IsatRamp, &S::FiveHcoins,
                                  &S::TenHcoins, &S::DogRun, &S::moveLEFT, &S::moveRIGHT, &Playerhit::FirstStumble,
                                  &Corner::AtCorner, &PlayerPosDetecter::P_AtLeft, &PlayerPosDetecter::P_AtRight})
    *flag = true;
  // This one is set the opposite way, since a run begins in the centre lane.
  PlayerPosDetecter::P_AtCenter = false;
  MissionCompleteTrue::Lapno = 3;
  Playerhit::IsDeath = true;
  S::Iscrouch = true;
  RunScene run;
  for (bool flag : {S::IsFlyjet.get(), S::Islaydown.get(), S::Isjump.get(), S::IsShoes.get(), S::IsatRamp.get(),
                    S::FiveHcoins.get(), S::TenHcoins.get(), S::DogRun.get(), S::moveLEFT.get(), S::moveRIGHT.get(),
                    Playerhit::FirstStumble.get(), Corner::AtCorner.get(), PlayerPosDetecter::P_AtLeft.get(),
                    PlayerPosDetecter::P_AtRight.get()})
    EXPECT_FALSE(flag);
  EXPECT_TRUE(PlayerPosDetecter::P_AtCenter);
  EXPECT_EQ(MissionCompleteTrue::Lapno, 0);
  EXPECT_TRUE(Playerhit::IsDeath);  // the revive clears it
  EXPECT_TRUE(S::Iscrouch);
  EXPECT_FALSE(run.shown("subwayui"));  // on Android
}

// Shoes lengthen both parts of the jump: the climb ends at 0.4 s instead of 0.24 s and the
// animation at 0.9 s instead of 0.75 s.
TEST(RunnerController, JumpTimelinesWithAndWithoutShoes) {
  struct Case {
    bool shoes;
    double climbEnd, animationEnd;
  };
  for (const Case c : {Case{false, 0.24, 0.75}, Case{true, 0.4, 0.9}}) {
    SCOPED_TRACE(c.shoes);
    eng::ResetStatics();
    RunScene run;
    run.runTo(25);
    S::IsShoes = c.shoes;
    const float y0 = run.at().y;
    const double t0 = eng::Time::time();
    // Takes a time counted from the jump and runs only what is left of it, so frame rounding in
    // one step does not add up over the later ones.
    auto until = [&](double t) { run.runFor(t0 + t - eng::Time::time()); };
    run.control().jump();
    EXPECT_TRUE(S::Isjump);
    EXPECT_TRUE(Acting(run, "Jumping"));
    EXPECT_TRUE(run.climb().enabled());
    EXPECT_FLOAT_EQ(run.capsule().height(), 0.61f);
    EXPECT_FALSE(run.shown("PlayerCoin"));
    until(c.climbEnd - 0.03);
    EXPECT_TRUE(run.climb().enabled());
    until(c.climbEnd + 0.03);
    EXPECT_FALSE(run.climb().enabled());
    EXPECT_FALSE(S::Isjump);
    // At a climb speed of 20, 0.24 s gives about 4.8 units and 0.4 s about 8, so the bounds of 4
    // and 7 leave room for frame rounding.
    EXPECT_GT(run.at().y - y0, c.shoes ? 7.0f : 4.0f);
    // A speed other than 20 is planted here so that the climb stop's write of 20 can be seen.
    run.climb().speed = 35;
    until(c.climbEnd + 0.3);
    EXPECT_EQ(run.climb().speed, 20.0f);  // climb stop 0.27 s after the climb end
    until(c.animationEnd - 0.03);
    EXPECT_TRUE(Acting(run, "Jumping"));
    until(c.animationEnd + 0.03);
    EXPECT_TRUE(Running(run));
    EXPECT_FLOAT_EQ(run.capsule().height(), kRunHeight);
    run.runFor(2.0);
    EXPECT_NEAR(run.at().y, y0, 0.3f);  // down again by gravity
  }
}

TEST(RunnerController, JumpAndSlideAreRefusedWhileFlyingOrDead) {
  for (eng::Static<bool>* flag : {&S::IsFlyjet, &Playerhit::IsDeath}) {
    eng::ResetStatics();
    // The scene has to come before the flag, because its start would clear IsFlyjet again.
    RunScene run;
    *flag = true;
    run.control().jump();
    run.control().Crouchdown();
    EXPECT_FALSE(S::Isjump);
    EXPECT_FALSE(S::Islaydown);
    EXPECT_TRUE(Running(run));
    EXPECT_FALSE(run.climb().enabled());
    // Still the height the run started with, so the refused calls did not touch the capsule.
    EXPECT_FLOAT_EQ(run.capsule().height(), 1.37f);
    run.control().MoveLeft1();  // a lane change still starts
    EXPECT_TRUE(run.side().enabled());
  }
}

TEST(RunnerController, SlideLiesDownThenStandsUpAfterHalfASecond) {
  RunScene run;
  run.runTo(25);
  run.key("down");
  EXPECT_TRUE(S::Islaydown);
  run.control().Crouchdown();  // a slide during a slide starts its own end
  EXPECT_TRUE(Acting(run, "Lie Down"));
  EXPECT_EQ(run.capsule().direction(), 2);
  EXPECT_FLOAT_EQ(run.capsule().height(), 0.72f);
  EXPECT_FLOAT_EQ(run.capsule().center().y, 0.21f);
  // The key helper ran two frames, so the first slide is only slightly older than the second.
  // After 0.48 s neither has reached its end at about 0.53 s; 0.08 s more takes both past it.
  run.runFor(0.48);
  EXPECT_TRUE(S::Islaydown);
  run.runFor(0.08);
  EXPECT_FALSE(S::Islaydown);
  EXPECT_TRUE(Running(run));
  EXPECT_EQ(run.capsule().direction(), 1);
  EXPECT_FLOAT_EQ(run.capsule().height(), 1.37f);
  EXPECT_FLOAT_EQ(run.capsule().center().y, 0.55f);
}

// Both jump ends are pending when the slide begins at 0.1 s. The climb end still comes at 0.24 s,
// but the animation end due at 0.75 s must not.
TEST(RunnerController, SlideCancelsTheNormalJumpsAnimationEndButNotItsClimbEnd) {
  RunScene run;
  run.runTo(25);
  run.control().jump();
  run.runFor(0.1);
  run.control().Crouchdown();
  run.runFor(0.17);
  EXPECT_FALSE(run.climb().enabled());  // 0.24 s after the jump
  run.runFor(0.4);
  EXPECT_TRUE(Running(run));  // the slide's end, 0.53 s after it began
  // Now about 1.17 s after the jump. Had its animation end survived, the height would be
  // kRunHeight.
  run.runFor(0.5);
  EXPECT_FLOAT_EQ(run.capsule().height(), 1.37f);  // no jump end came
}

// The reverse order: a jump begun 0.1 s into a slide cancels nothing. The slide's end brings the
// running model back while the jump is only 0.47 s old, and the jump's own end later still changes
// the height.
TEST(RunnerController, JumpDuringASlideKeepsItsOwnEnds) {
  RunScene run;
  run.runTo(25);
  run.control().Crouchdown();
  run.runFor(0.1);
  run.control().jump();
  EXPECT_TRUE(Acting(run, "Jumping"));
  EXPECT_EQ(run.capsule().direction(), 2);  // the lying capsule, shortened
  EXPECT_FLOAT_EQ(run.capsule().height(), 0.61f);
  run.runFor(0.47);  // the slide's end, 0.53 s after it began
  EXPECT_TRUE(Running(run));
  EXPECT_EQ(run.capsule().direction(), 1);
  EXPECT_FLOAT_EQ(run.capsule().height(), 1.37f);
  run.runFor(0.32);  // the jump's end, 0.75 s after it
  EXPECT_FLOAT_EQ(run.capsule().height(), kRunHeight);
}

// Unlike the normal jump, the shoes jump keeps its end at 0.9 s. It fires during the slide begun
// at 0.5 s, so the running model is back while Islaydown is still set.
TEST(RunnerController, SlideDoesNotCancelTheShoesJumpsEnd) {
  RunScene run;
  run.runTo(25);
  S::IsShoes = true;
  run.control().jump();
  run.runFor(0.5);
  run.control().Crouchdown();
  run.runFor(0.43);  // 0.93 s after the jump, the slide still under way
  EXPECT_TRUE(S::Islaydown);
  EXPECT_TRUE(Running(run));
  EXPECT_FLOAT_EQ(run.capsule().height(), kRunHeight);
}

// No key-up is queued for five frames, and each of them starts the jump state anew. A jump under
// way therefore does not block the next request.
TEST(RunnerController, AHeldKeyRepeatsItsOperationEveryFrame) {
  RunScene run;
  run.runTo(25);
  const int before = run.animator("Robot2").stateChanges();
  run.w.input().QueueKeyDown("up");
  run.frames(5);
  run.w.input().QueueKeyUp("up");
  run.frames(1);
  EXPECT_EQ(run.animator("Robot2").stateChanges() - before, 5);
}

// Keys are read by the controller itself, while strokes come from a separate reader that calls it,
// so switching the controller off silences only the keys.
TEST(RunnerController, ADisabledControllerIgnoresKeysButNotSwipes) {
  RunScene run;
  run.runTo(25);
  run.control().setEnabled(false);
  run.key("left");
  run.key("up");
  EXPECT_FALSE(run.side().enabled());
  EXPECT_FALSE(S::Isjump);
  run.stroke(-200, 0);
  EXPECT_TRUE(run.side().enabled());
}

// A take-over carries out the pending shape steps at once and stops the
// jump and slide routines; the stumble's ends go on.
TEST(RunnerController, StopAllFinishesPendingShapesAndKeepsTheStumblesEnds) {
  RunScene run;
  run.runTo(25);
  run.control().Crouchdown();
  // The slide is 0.1 s old when the jump and the stumble begin, which leaves the ends of all three
  // pending at the take-over.
  run.runFor(0.1);
  run.control().jump();
  run.control().MoveLeft();  // a stumble: drift left, memory set
  run.runFor(0.1);
  ASSERT_TRUE(Playerhit::FirstStumble);
  run.control().setEnabled(false);
  run.control().StopAll();
  EXPECT_FALSE(S::Islaydown);
  EXPECT_FALSE(S::Isjump);
  EXPECT_TRUE(Running(run));
  EXPECT_EQ(run.capsule().direction(), 1);
  EXPECT_FLOAT_EQ(run.capsule().center().y, 0.55f);
  // The upright direction and centre come from the slide's end and this height from the jump's, so
  // both pending shapes were applied.
  EXPECT_FLOAT_EQ(run.capsule().height(), kRunHeight);
  // From here the values are markers: a leftover jump or slide end would overwrite the height of
  // 1.0, and the side mover is switched on so that the stumble's end has something to stop.
  run.climb().setEnabled(false);
  run.capsule().setHeight(1.0f);
  run.side().setEnabled(true);  // drifting
  run.runFor(1.0);
  EXPECT_FLOAT_EQ(run.capsule().height(), 1.0f);  // no jump or slide end ran
  EXPECT_FALSE(run.side().enabled());           // the drift stopped 1 s after the stumble
  EXPECT_TRUE(Playerhit::FirstStumble);
  run.runFor(7.0);
  EXPECT_FALSE(Playerhit::FirstStumble);  // cleared 8 s after it
}
