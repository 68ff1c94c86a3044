/*
 * Checks the robot's running, jumping, flying, changing of form and striking against exact frames.
 * Within a frame the physics step comes before the update, so a press or release made between
 * frames shows in the next step, while one handled in an update waits for the step after it. The
 * tests call the control's methods or queue a button, run a counted number of 0.02 s frames and
 * compare state. Timed sequences are checked one frame before a deadline and on it, so moving a
 * delay by a single frame makes them fail.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "player/PlayerPosition_qx08.h"
#include "tests/player/RobotLevel.h"

using eng::Vector3;

TEST_F(RobotLevel, WithNoInputTheRobotRunsAndItsPaceRisesAfterOneAndAHalfSeconds) {
  Frames(1);
  EXPECT_FLOAT_EQ(control->v, 0.1f);
  EXPECT_TRUE(control->isMoving);
  EXPECT_TRUE(ThirdPersonPlayerControl::IsRunning);
  EXPECT_EQ(Child().currentState(), "running_inPlace");
  EXPECT_TRUE(eng::Log::Contains("forward"));
  // The pace a frame's physics step applies: the first run press came in
  // frame 1's update, its timer ends in frame 76 (1.52 s), after that
  // frame's step.
  struct Row {
    int frame;
    float speed;
  };
  // One frame has already run. The rows hold absolute frame numbers, so each pass runs only the
  // difference.
  int at = 1;
  for (Row row : {Row{2, 0.35f}, Row{75, 0.35f}, Row{76, 0.35f}, Row{77, 0.5f}, Row{300, 0.5f}}) {
    Frames(row.frame - at);
    at = row.frame;
    EXPECT_FLOAT_EQ(control->speed, row.speed) << "frame " << row.frame;
  }
  EXPECT_TRUE(Anim().GetBool("Grounded"));
}

// Mass 1 and drag 1 on a frictionless capsule: each step adds 2 % of the
// pace to the speed and then keeps 98 % of it, so the speed tends to 98 % of
// the pace in units per second: 0.343 from frame 2, 0.49 from frame 77.
TEST_F(RobotLevel, OnFootTheRobotWalksForwardAtItsPace) {
  struct Row {
    int frame;
    float z, speed;
  };
  const float z0 = robot.player->transform().position().z;
  int at = 0;
  // At the first pace the speed after n steps is 0.343 * (1 - 0.98^n). At frame 50 n is 49,
  // because that pace starts in frame 2: 0.343 * 0.628 = 0.216.
  for (Row row : {Row{50, 0.125f, 0.216f}, Row{76, 0.252f, 0.268f}, Row{150, 0.808f, 0.440f},
                  Row{300, 2.232f, 0.488f}, Row{600, 5.170f, 0.49f}}) {
    Frames(row.frame - at);
    at = row.frame;
    EXPECT_NEAR(robot.player->transform().position().z - z0, row.z, 0.01f) << "frame " << row.frame;
    EXPECT_NEAR(Body().velocity().z, row.speed, 0.005f) << "frame " << row.frame;
  }
  EXPECT_TRUE(Anim().GetBool("Grounded"));
  EXPECT_NEAR(robot.player->transform().position().x, 0.0f, 1e-3f);
}

TEST_F(RobotLevel, AReleaseLastsUntilTheNextFrame) {
  // Long enough for the pace to have risen to 0.5, which the last check relies on.
  Seconds(2.0);
  control->moveForward_Up();
  EXPECT_FALSE(ThirdPersonPlayerControl::IsRunning);
  EXPECT_FALSE(control->isMoving);
  EXPECT_EQ(Child().currentState(), "idle");
  EXPECT_FLOAT_EQ(control->walkSpeed, 0.3f);
  Frames(1);
  // That frame's step ran before its update ran again.
  EXPECT_EQ(control->speed, 0.0f);
  EXPECT_EQ(Anim().GetFloat("Speed"), 0.0f);
  EXPECT_TRUE(ThirdPersonPlayerControl::IsRunning);
  EXPECT_EQ(Child().currentState(), "running_inPlace");
  Frames(1);
  EXPECT_FLOAT_EQ(control->speed, 0.5f);  // the timers of the run before still end every frame
}

TEST_F(RobotLevel, ABackwardPressTurnsTheRobotAwayFromTheCameraUntilTheNextFrame) {
  Frames(5);
  // Called between frames: the next step takes the backward direction, and the update of that same
  // frame then turns the input forward again.
  control->moveBackward_Down();
  EXPECT_FLOAT_EQ(control->v, -0.1f);
  EXPECT_TRUE(eng::Log::Contains("back"));
  Frames(1);
  EXPECT_EQ(control->lastDirection, Vector3(0.0f, 0.0f, -0.1f));
  EXPECT_FLOAT_EQ(control->v, 0.1f);
}

TEST_F(RobotLevel, TheWalkForcePointsAlongWorldForwardWhereverTheRobotFaces) {
  Obj("Ground").SetActive(false);  // no friction: the force alone moves the robot
  robot.orbit->angleH = 90.0f;     // the camera looks along +X
  Seconds(3.0);
  // The robot falls during this test, so the speed checks look at X and Z and leave Y out.
  EXPECT_FALSE(Anim().GetBool("Grounded"));
  EXPECT_GT(robot.player->transform().forward().x, 0.95f);
  EXPECT_GT(Body().velocity().z, 0.1f);
  EXPECT_NEAR(Body().velocity().x, 0.0f, 1e-4f);
}

TEST_F(RobotLevel, AJumpStopsTheRobotAndWaitsOutItsCooldown) {
  Seconds(1.0);
  // A forward speed far above the running pace, so that its loss in the jump can be seen.
  Body().setVelocity({0.0f, 0.0f, 3.0f});
  Press("Jump");
  EXPECT_TRUE(Anim().GetBool("Jump"));
  EXPECT_GT(Body().velocity().y, 4.0f);
  EXPECT_LT(std::abs(Body().velocity().z), 0.05f);
  EXPECT_FLOAT_EQ(control->timeToNextJump, control->jumpCooldown);
  // Also outlasts the cooldown, so the next press may jump again.
  Seconds(2.0);  // lands
  Press("Jump");
  EXPECT_GT(Body().velocity().y, 4.0f);
  Seconds(0.5);
  const float falling = Body().velocity().y;
  Press("Jump");  // still cooling down
  // The flag is up on a refused jump as well, so only the vertical speed tells whether the robot
  // really jumped.
  EXPECT_TRUE(Anim().GetBool("Jump"));
  EXPECT_LT(Body().velocity().y, falling);
}

TEST_F(RobotLevel, AJumpIsRefusedWhileAimingAndWithoutPace) {
  Seconds(1.0);
  world.input().QueueButton("Aim", true);
  Frames(1);
  Press("Jump");
  EXPECT_TRUE(Anim().GetBool("Jump"));
  EXPECT_LT(Body().velocity().y, 1.0f);
  // Aiming ends first, which leaves the missing pace as the only reason for the second refusal.
  world.input().QueueButton("Aim", false);
  Frames(1);
  control->moveForward_Up();
  Press("Jump");  // the step before the next update sees no pace
  EXPECT_EQ(control->speed, 0.0f);
  EXPECT_LT(Body().velocity().y, 1.0f);
}

TEST_F(RobotLevel, AJumpPressedInAFrameWithoutAPhysicsStepReachesTheNextStepOnce) {
  Seconds(1.0);
  world.input().QueueButton("Jump", true);
  world.RunFrame(0.005f);  // no step in this frame
  // The button is let go before a step has run, so the jump can come only from a press remembered
  // since the earlier update.
  world.input().QueueButton("Jump", false);
  EXPECT_LT(Body().velocity().y, 1.0f);
  // 0.03 s is longer than one step, so this frame does contain one.
  world.RunFrame(0.03f);
  EXPECT_GT(Body().velocity().y, 4.0f);
  EXPECT_FLOAT_EQ(control->timeToNextJump, control->jumpCooldown);
  Frames(1);
  EXPECT_LT(control->timeToNextJump, control->jumpCooldown);  // not seen a second time
}

TEST_F(RobotLevel, FlightTurnsGravityOffFollowsThePitchAndSkipsTheJump) {
  Seconds(0.5);
  robot.orbit->angleV = 40.0f;  // above the on-foot limit, within the flight limit
  Press("Fly");
  EXPECT_TRUE(control->IsFlying());
  // Gravity and the animator's flag are checked one frame later, once a step has run with flight
  // on.
  Frames(1);
  EXPECT_FALSE(Body().useGravity());
  EXPECT_TRUE(Anim().GetBool("Fly"));
  Seconds(1.0);
  EXPECT_FLOAT_EQ(robot.orbit->angleV, 40.0f);
  EXPECT_GT(Body().velocity().y, 1.0f);  // the robot climbs along the camera's pitch
  Press("Jump");
  EXPECT_FALSE(Anim().GetBool("Jump"));
  Press("Fly");
  EXPECT_FALSE(control->IsFlying());
  // Landing pulls the angle from 40 down to 30 in the same frame as the press.
  EXPECT_FLOAT_EQ(robot.orbit->angleV, 30.0f);  // back under the on-foot limit
  Frames(1);
  EXPECT_TRUE(Body().useGravity());
}

namespace {
// One row of a timeline: what must hold at a time counted from the press. The ten flags are filled
// by position, so a new one has to go into the same place in both tables and needs its own check.
struct Transform {
  double at;  // seconds from the press
  bool isCar, robotPanel, carPanel, robotShown, carShown, particles, bodyCapsule, animOn, transformation,
      reverse;
};
}  // namespace

TEST_F(RobotLevel, RobotToCarAndBackFollowTheirTimelines) {
  Frames(1);
  control->FirstChange();
  // Rows come in pairs one frame apart, 2.98 and 3.0, then 4.48 and 4.5, so each event is pinned
  // to its frame. The form flag and the panels change at the press itself, the particles start at
  // 3.0 s and the models swap at 4.5 s.
  const Transform first[] = {
      {0.0, true, false, true, true, false, false, true, false, true, false},
      {2.98, true, false, true, true, false, false, true, false, true, false},
      {3.0, true, false, true, true, false, true, true, false, true, false},
      {4.48, true, false, true, true, false, true, true, false, true, false},
      {4.5, true, false, true, false, true, false, false, true, false, false},
  };
  // Turns the absolute times into waits. now starts from zero on each call, so the second table
  // counts from its own press. The parameter type fixes the table size at five rows.
  auto check = [&](const Transform (&rows)[5], const char* which) {
    double now = 0.0;
    for (const Transform& r : rows) {
      Seconds(r.at - now);
      now = r.at;
      SCOPED_TRACE(std::string(which) + " at " + std::to_string(r.at));
      EXPECT_EQ(PlayerPosition_qx08::isCar, r.isCar);
      EXPECT_EQ(Shown("Robotpanel"), r.robotPanel);
      EXPECT_EQ(Shown("CarPanel"), r.carPanel);
      EXPECT_EQ(Shown("robot"), r.robotShown);
      EXPECT_EQ(Shown("RobotCar"), r.carShown);
      EXPECT_EQ(Shown("TransformParticles"), r.particles);
      EXPECT_EQ(BodyCapsule(), r.bodyCapsule);
      EXPECT_EQ(Anim().enabled(), r.animOn);
      EXPECT_EQ(Child().GetBool("Transformation"), r.transformation);
      EXPECT_EQ(Child().GetBool("ReverseTransformation"), r.reverse);
    }
  };
  check(first, "robot to car");
  EXPECT_FLOAT_EQ(robot.orbit->camOffset.z, -20.0f);
  const auto& plays = robot.player->GetComponent<eng::AudioSource>()->plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "TransformSound");

  control->SecondChange();
  // The way back is not a mirror image: form flag, panels and models wait until 1.5 s and change
  // together. The particles are already on at the press and stay on until 5.5 s.
  const Transform second[] = {
      {0.0, true, false, true, false, true, true, false, true, false, false},
      {1.48, true, false, true, false, true, true, false, true, false, false},
      {1.5, false, true, false, true, false, true, true, false, false, true},
      {5.48, false, true, false, true, false, true, true, false, false, true},
      {5.5, false, true, false, true, false, false, true, true, false, false},
  };
  check(second, "car to robot");
  EXPECT_FLOAT_EQ(robot.orbit->camOffset.z, -12.9f);
  EXPECT_EQ(robot.player->GetComponent<eng::AudioSource>()->plays().size(), 2u);
  EXPECT_TRUE(eng::Log::Contains("AnimDelay"));
  EXPECT_TRUE(eng::Log::Contains("Working button?"));
}

TEST_F(RobotLevel, TransformationPressesWhileASequenceRunsAreIgnored) {
  Frames(1);
  // Mashing both controls through a robot-to-car sequence ends in car form.
  control->FirstChange();
  // Presses every 0.5 s up to 4.0 s, alternating between the two controls and all within the 4.5 s
  // that the sequence takes.
  for (int i = 0; i < 8; ++i) {
    Seconds(0.5);
    if (i % 2 == 0) control->SecondChange(); else control->FirstChange();
  }
  Seconds(1.0);
  EXPECT_FALSE(control->transforming());
  EXPECT_TRUE(PlayerPosition_qx08::isCar);
  EXPECT_TRUE(Shown("RobotCar"));
  EXPECT_TRUE(Shown("CarPanel"));
  EXPECT_FALSE(Shown("Robotpanel"));
  // Once none runs, either sequence may start, whatever the form.
  control->FirstChange();
  EXPECT_TRUE(control->transforming());
  Seconds(4.5);
  EXPECT_FALSE(control->transforming());
  control->SecondChange();
  // This call comes while the sequence of the one before it runs, so it is dropped.
  control->SecondChange();
  Seconds(5.5);
  EXPECT_FALSE(PlayerPosition_qx08::isCar);
  // One sound for each sequence that started: two to car form and one back. The ignored presses
  // add none.
  EXPECT_EQ(robot.player->GetComponent<eng::AudioSource>()->plays().size(), 3u);
}

TEST_F(RobotLevel, ASequenceDroppedWithTheRobotNoLongerBlocksTheControls) {
  Frames(1);
  control->FirstChange();
  Seconds(1.0);
  // Drops the sequence 1 s into its 4.5 s. If transforming() stayed true after that, both controls
  // would remain locked.
  robot.player->SetActive(false);
  Frames(1);
  robot.player->SetActive(true);
  EXPECT_FALSE(control->transforming());
  control->SecondChange();
  EXPECT_TRUE(control->transforming());
}

TEST_F(RobotLevel, WithTimeFrozenNeitherSequenceAdvances) {
  Frames(1);
  control->FirstChange();
  eng::Time::setTimeScale(0.0f);
  Seconds(10.0);
  EXPECT_FALSE(Shown("TransformParticles"));
  EXPECT_TRUE(Shown("robot"));
  // The scale is set through a static call, not on the world, so it is put back to 1. All 4.5 s
  // are still to run, because none passed during the 500 frozen frames.
  eng::Time::setTimeScale(1.0f);
  Seconds(4.5);
  EXPECT_TRUE(Shown("RobotCar"));
}

TEST_F(RobotLevel, StrikeAndKickLimbsAreLiveForTheirWindows) {
  Frames(1);
  control->Attack();
  EXPECT_TRUE(Live(control->RobotAttack1));
  EXPECT_TRUE(Live(control->RobotAttack2));
  EXPECT_TRUE(Child().GetBool("trans"));
  EXPECT_FALSE(Anim().enabled());
  Seconds(1.0);
  control->Attack();  // the first chain ends the second's window
  // At 1.98 s after the first strike the limbs are still live and at 2.0 s they go off, although
  // the second strike alone would have lasted until 3.0 s.
  Seconds(0.98);
  EXPECT_TRUE(Live(control->RobotAttack1));
  Seconds(0.02);
  EXPECT_FALSE(Live(control->RobotAttack1));
  EXPECT_FALSE(Live(control->RobotAttack2));
  EXPECT_FALSE(Child().GetBool("trans"));
  EXPECT_TRUE(Anim().enabled());

  control->Kick();
  EXPECT_TRUE(Live(control->RobotKick));
  EXPECT_TRUE(Child().GetBool("Kick"));
  EXPECT_FALSE(Child().GetBool("trans"));
  Seconds(0.58);
  EXPECT_TRUE(Live(control->RobotKick));
  Seconds(0.02);
  EXPECT_FALSE(Live(control->RobotKick));
  EXPECT_FALSE(Child().GetBool("Kick"));
  EXPECT_TRUE(BodyCapsule());
  const auto& plays = robot.player->GetComponent<eng::AudioSource>()->plays();
  // Two strikes and one kick, with one sound for each.
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[2].clip, "KickSound");
}

TEST_F(RobotLevel, TheLimbsAndFistsCarryTheirOwnBodiesAndTags) {
  struct Row {
    const char* name;
    const char* tag;
  };
  for (Row r : {Row{"RobotAttack1", "RobotArms"}, Row{"RobotAttack2", "RobotArms"}, Row{"RobotKick", "RobotArms"},
                Row{"punch1", "player_punch1"}, Row{"punch2", "player_punch2"}}) {
    eng::GameObject& o = Obj(r.name);
    EXPECT_EQ(o.tag(), r.tag) << r.name;
    ASSERT_NE(o.GetComponent<eng::Rigidbody>(), nullptr) << r.name;
    // A kinematic body is not moved by forces or gravity, so a hit cannot push a limb off the
    // model.
    EXPECT_TRUE(o.GetComponent<eng::Rigidbody>()->isKinematic()) << r.name;
  }
  EXPECT_EQ(Obj("FightRobot").tag(), "OnlyFireplayer");
  EXPECT_EQ(Obj("Gun").tag(), "Fireplayer");
}

// Makes no world and no robot: it reads the static flag as it stands, whereas a single frame in
// RobotLevel turns it true.
TEST(ThirdPersonPlayerControl, IsNotRunningAtProgramStart) { EXPECT_FALSE(ThirdPersonPlayerControl::IsRunning); }
