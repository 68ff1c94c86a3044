/*
 * Follows a single carjacking from the robot's start to its return on foot, in more detail than a
 * check of the outcome alone. The callback run after each frame records when the enter button
 * showed, when the car was taken and when it was left, and in between gathers speed, position and
 * heading. Afterwards the order of those times, the driving figures, the trace and the final state
 * of panels and buttons are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "player/Entercar.h"
#include "player/NavTarget.h"
#include "player/PlayerPosition_car.h"
#include "scenes/Builds.h"
#include "ScriptFiles.h"

TEST(CarjackPlaythrough, TheRobotPullsTheDriverOutDrivesTheCarAndGetsOutOnceStopped) {
  const std::string script = scenetest::ReadPlaythrough("carjack.txt");
  ASSERT_FALSE(script.empty());
  eng::World world;
  scenetest::StartBuild(world, "city");

  double enterShown = -1, taken = -1, exited = -1;
  float topSpeed = 0, speedAtExit = -1;
  eng::Vector3 carStart, carEnd, heading;
  bool robotHiddenWhileDriving = true;
  Entercar* entry = nullptr;
  auto sample = [&] {
    eng::GameObject* car = world.Find("Car1");
    eng::GameObject* buttons = world.Find("CarButtons");
    eng::GameObject* player = world.FindWithTag("Player");
    // Frames in which one of these is not found, for instance before the level is up, are skipped
    // without touching the record.
    if (!car || !buttons || !player) return;
    entry = buttons->GetComponent<Entercar>();
    eng::GameObject* enter = entry->EnterCarButton.get();
    const double now = eng::Time::time();
    const float speed = car->GetComponent<eng::Rigidbody>()->velocity().magnitude();
    // Asks for the whole hierarchy, because a button that is on under a hidden panel is not yet
    // shown to the player.
    if (enterShown < 0 && enter->activeInHierarchy()) enterShown = now;
    const bool driving = car->GetComponent<PlayerPosition_car>()->enabled();
    if (taken < 0 && driving) {
      taken = now;
      carStart = car->transform().position();
    }
    // Entered in the taking frame too, and closed for good by the exit, so a later ride would not
    // alter the figures.
    if (taken >= 0 && exited < 0) {
      if (driving) {
        topSpeed = std::max(topSpeed, speed);
        // One driving frame with the robot's capsule enabled clears this for good. It starts true,
        // so it means something only together with the check that the car was taken.
        robotHiddenWhileDriving &= !player->GetComponent<eng::CapsuleCollider>()->enabled();
        speedAtExit = speed;
        carEnd = car->transform().position();
        // Speed, position and heading stop updating at the exit and so keep the values of the last
        // driving frame.
        heading = car->transform().forward();
      } else {
        exited = now;
      }
    }
  };
  const scenetest::ScriptOutcome played = scenetest::PlayScript(world, script, sample);
  EXPECT_EQ(played.errors, 0) << played.err;
  const eng::Trace& trace = world.trace();

  // The enter zone holds the robot's start: Enter shows at once.
  ASSERT_GE(enterShown, 0.0);
  EXPECT_LT(enterShown, 1.0);
  EXPECT_TRUE(trace.Contains("log", "Player Trigger"));
  EXPECT_TRUE(trace.Contains("object", "Driver1_Fighter on"));
  EXPECT_TRUE(trace.Contains("object", "DriverSeated off"));
  ASSERT_GT(taken, 0.0);
  // Read after the exit: both names still hold the car and driver of this jacking.
  EXPECT_EQ(NavTarget::CarName.get(), "Car1");
  EXPECT_EQ(NavTarget::Drivername.get(), "Driver1_Fighter");
  EXPECT_TRUE(robotHiddenWhileDriving);

  // The touch areas drove it some way up the street and the handbrake stopped it.
  EXPECT_GT(topSpeed, 8.0f);
  EXPECT_GT(carEnd.z - carStart.z, 10.0f);
  // The forward vector has length 1, so 0.2 means a heading about 11.5 degrees off the z axis
  // towards +x.
  EXPECT_GT(heading.x, 0.2f);  // steered right
  ASSERT_GT(exited, taken);
  EXPECT_LT(speedAtExit, 0.5f);

  // Out of the car: the robot is back on foot with its panel; the car camera is gone.
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->RobotPanel->activeSelf());
  EXPECT_FALSE(entry->MainCam->activeSelf());
  EXPECT_TRUE(world.FindWithTag("Player")->GetComponent<eng::CapsuleCollider>()->enabled());
  EXPECT_TRUE(entry->EnterCarButton->activeSelf());
  EXPECT_FALSE(entry->ExitcarButton->activeSelf());
  EXPECT_FALSE(trace.Contains("log", "missing reference"));
}
