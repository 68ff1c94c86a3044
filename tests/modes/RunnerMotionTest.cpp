/*
 * These tests check how the movers carry the body: forward speed, sideways lane changes with their
 * snap, and the climb. Lane changes go through the controller, which enables the side mover; the
 * lane triggers then raise a static lane flag, put the body exactly on the lane and leave the
 * mover off. Snapped positions are compared exactly, while distances covered over time get a
 * tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "modes/Corner.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/cornertwo.h"
#include "tests/modes/RunFixture.h"

using runfix::RunScene;
using P = PlayerPosDetecter;

namespace {
// Names the lane from the three static flags; with none raised the body counts as between lanes.
const char* lane() {
  if (P::P_AtLeft) return "left";
  if (P::P_AtCenter) return "centre";
  if (P::P_AtRight) return "right";
  return "between";
}
}  // namespace

TEST(PlayerMover, SpeedGrowsByTwoEveryThirtySecondsWithoutLimit) {
  // One very long leg, since at speed 20 the default leg of 160 would be used up in 8 s.
  RunScene run(20.0f, {{20000, scenes::Turn::Left}});
  struct Case {
    double at;
    float speed;
  };
  // One step of 2 for each full 30 s: at 300.5 s ten steps have passed, so 20 + 10 * 2 = 40.
  const Case cases[] = {{29.9, 20}, {30.5, 22}, {60.5, 24}, {300.5, 40}};
  double now = 0;
  for (const Case& c : cases) {
    run.mover().setEnabled(c.at < 100);  // growth goes on while disabled
    run.runFor(c.at - now);
    now = c.at;
    EXPECT_FLOAT_EQ(run.mover().speed, c.speed) << "at " << c.at;
  }
}

// 50 frames of 0.02 s at speed 20 give 20 units, a time scale of 0 adds nothing, and a scale of
// 0.5 adds 10.
TEST(PlayerMover, ForwardStepRunsInScaledTime) {
  RunScene run;
  const float z0 = run.at().z;
  run.frames(50);
  EXPECT_NEAR(run.at().z - z0, 20.0f, 0.01f);
  eng::Time::setTimeScale(0.0f);
  run.frames(50);
  EXPECT_NEAR(run.at().z - z0, 20.0f, 0.01f);
  eng::Time::setTimeScale(0.5f);
  run.frames(50);
  EXPECT_NEAR(run.at().z - z0, 30.0f, 0.01f);
}

// Every lane change through the real lane triggers ends exactly on a lane.
TEST(LaneTriggers, LaneChangesSnapExactlyFromEachLane) {
  struct Case {
    const char* keys;
    const char* lane;
    float x;
  };
  // Each letter is one lane change, given 0.5 s to finish: "rll" goes right, back to the centre,
  // then left.
  const Case cases[] = {
      {"l", "left", -6.06f}, {"r", "right", 6.06f},      {"ll", "left", -6.06f},  {"rr", "right", 6.06f},
      {"lr", "centre", 0.0f}, {"rl", "centre", 0.0f},   {"rll", "left", -6.06f}, {"lrr", "right", 6.06f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    eng::ResetStatics();
    RunScene run;
    run.runTo(25);
    for (const char* k = c.keys; *k; ++k) {
      run.key(*k == 'l' ? "left" : "right");
      run.runFor(0.5);
      EXPECT_FALSE(run.side().enabled());
    }
    EXPECT_STREQ(lane(), c.lane);
    EXPECT_EQ(run.at().x, c.x);
  }
}

TEST(LaneTriggers, LaneChangeTowardTheEdgeOrBetweenLanesIsRefused) {
  RunScene run;
  run.runTo(25);
  run.key("left");
  run.runFor(0.5);
  run.key("left");
  EXPECT_FALSE(run.side().enabled());
  EXPECT_EQ(run.at().x, -6.06f);
  run.key("right");
  run.runFor(0.5);
  run.key("right");
  run.runFor(0.5);
  run.key("right");
  EXPECT_FALSE(run.side().enabled());
  EXPECT_EQ(run.at().x, 6.06f);
  // With no lane flag raised the controller has no lane to start from, so it refuses both
  // directions.
  P::P_AtRight = false;  // as between two lanes
  run.control().MoveLeft1();
  run.control().MoveRight1();
  EXPECT_FALSE(run.side().enabled());
}

TEST(LaneTriggers, ABodyWithoutASideMoverRaisesNoFlag) {
  RunScene run;
  run.runTo(25);
  eng::Destroy(&run.side());
  run.frames(1);
  // Lowered by hand so that a flag raised by the trigger would show; x staying at -6.0 instead of
  // -6.06 shows that no snap happened either.
  P::P_AtLeft = false;
  run.body().transform().setPosition({-6.0f, run.at().y, run.at().z});
  run.frames(2);
  EXPECT_FALSE(P::P_AtLeft);
  EXPECT_EQ(run.at().x, -6.0f);
}

// After a left turn the lanes lie across the new heading, from the centre
// line through the turn point.
TEST(LaneTriggers, LaneSnapFollowsTheHeadingAfterATurn) {
  RunScene run;
  run.runTo(135);
  ASSERT_TRUE(Corner::AtCorner);
  ASSERT_TRUE(run.press("TurnLeft"));
  run.runTo(158);
  run.runFor(1.0);
  ASSERT_EQ(SwatControllertest::yRotation, -90.0f);
  // The runner now heads along negative x, so the lanes differ in z around the centre line at 160,
  // and left is the smaller z.
  EXPECT_EQ(run.at().z, 160.0f - 6.06f);  // out of the bend on the inner lane
  EXPECT_STREQ(lane(), "left");
  run.key("right");
  run.runFor(0.5);
  EXPECT_EQ(run.at().z, 160.0f);
  EXPECT_STREQ(lane(), "centre");
  run.key("left");
  run.runFor(0.5);
  EXPECT_EQ(run.at().z, 160.0f - 6.06f);
  run.key("right");
  run.runFor(0.5);
  run.key("right");
  run.runFor(0.5);
  EXPECT_EQ(run.at().z, 160.0f + 6.06f);
  EXPECT_LT(run.at().x, -20.0f);
}

TEST(ClimbMover, RaisesTheBodyWhileEnabled) {
  RunScene run;
  const float y0 = run.at().y;
  // Gravity would eat into the climb; without it 0.5 s at speed 20 gives 10 units.
  run.body().GetComponent<eng::Rigidbody>()->setUseGravity(false);
  run.climb().setEnabled(true);
  run.climb().speed = 20;
  run.runFor(0.5);
  EXPECT_NEAR(run.at().y - y0, 10.0f, 0.3f);
}
