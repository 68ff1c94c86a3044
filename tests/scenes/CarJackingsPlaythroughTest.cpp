/*
 * Plays one script through several city levels and checks that in each the driver comes out, the
 * car is taken, stands still for a while, drives off and is left again. A callback sampled after
 * each frame finds the level being played and folds that frame into the level's own record. The
 * record's times start at -1 for "not yet", so they also tell the callback which phase the jacking
 * is in. The expectations read the records once the script has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "player/PlayerPosition_car.h"
#include "ScriptFiles.h"

namespace {

struct Jacking {
  const char* level;
  const char* door;
  const char* driver;
  bool chases;  // only the fist driver walks after the car
};

constexpr Jacking kJackings[] = {
    {"Level4", "Car1_fight_target", "Driver1_Fighter", true},
    {"Level6", "Car1_Stickman_target", "Driver1_Stickman", false},
    {"Level7", "Car1_Axeman_target", "Driver1_Axeman", false},
};

// One level's jacking as a player sees it, sampled after every frame.
struct Seen {
  bool driverOut = false;
  double taken = -1, exited = -1;
  eng::Vector3 carAtTaking;
  float idleDrift = 0;          // how far the car moved while it stood taken
  float driverStart = -1, driverClosest = 1e9f;  // the driver's distance to the car
  float topSpeed = 0, driven = 0, speedAtExit = -1;
  bool robotBackOnFoot = false;
};

}  // namespace

// The takeover of each driver kind ends with the car driven; a driver going
// for the car he was pulled from does not shove it about.
TEST(CarJackingsPlaythrough, EachDriverKindIsPulledOutAndTheTakenCarDrivesWhereItIsSteered) {
  const std::string script = scenetest::ReadPlaythrough("jackings.txt");
  ASSERT_FALSE(script.empty());
  eng::World world;
  scenetest::StartBuild(world, "city");
  std::map<std::string, Seen> seen;
  auto sample = [&] {
    const Jacking* j = nullptr;
    for (const Jacking& k : kJackings)
      if (world.activeSceneName() == k.level) j = &k;
    if (!j) return;
    Seen& s = seen[j->level];
    eng::GameObject* car = world.Find("Car1");
    eng::GameObject* player = world.FindWithTag("Player");
    if (!car || !player) return;
    eng::GameObject* driver = world.Find(j->driver);
    // Latched before the phase checks below, so a driver seen in a single frame counts even if he
    // is gone later.
    s.driverOut |= driver != nullptr;
    const double now = eng::Time::time();
    // The component's enabled state is the only sign of driving used here: its first enabled frame
    // is the taking, the next disabled one the exit.
    const bool driving = car->GetComponent<PlayerPosition_car>()->enabled();
    const eng::Vector3 at = car->transform().position();
    if (s.taken < 0 && driving) {
      s.taken = now;
      s.carAtTaking = at;
    }
    if (s.taken < 0 || s.exited >= 0) return;
    if (!driving) {
      s.exited = now;
      s.robotBackOnFoot = player->GetComponent<eng::CapsuleCollider>()->enabled();
      return;
    }
    const float speed = car->GetComponent<eng::Rigidbody>()->velocity().magnitude();
    // The script has to leave the car alone for this long, or its own driving would count as
    // drift. With the car taken at 10.0, a frame at 13.8 still feeds the drift and driver
    // distances, while one at 14.0 feeds only the speed and distance driven.
    if (now < s.taken + 3.9) {
      s.idleDrift = std::max(s.idleDrift, (at - s.carAtTaking).magnitude());
      if (driver) {
        const float d = (driver->transform().position() - at).magnitude();
        if (s.driverStart < 0) s.driverStart = d;
        s.driverClosest = std::min(s.driverClosest, d);
      }
    }
    s.topSpeed = std::max(s.topSpeed, speed);
    // Only progress towards +z counts, and turning back does not lower it: from z 5 to 17 and back
    // to 9 stays 12.
    s.driven = std::max(s.driven, at.z - s.carAtTaking.z);
    // Overwritten in each driving frame, so after the exit it keeps the speed of the last frame at
    // the wheel.
    s.speedAtExit = speed;
  };
  const scenetest::ScriptOutcome played = scenetest::PlayScript(world, script, sample);
  EXPECT_EQ(played.errors, 0) << played.err;
  EXPECT_FALSE(world.trace().Contains("log", "missing reference"));

  for (const Jacking& j : kJackings) {
    SCOPED_TRACE(j.level);
    // A level the script never reached gets a fresh record here, and its unset values fail the
    // checks below.
    const Seen& s = seen[j.level];
    EXPECT_TRUE(s.driverOut) << j.driver;
    ASSERT_GT(s.taken, 0.0);
    EXPECT_LT(s.idleDrift, 0.3f) << "the taken car stands where it was taken";
    // If the driver was never measured, the closest distance is still 1e9 and the start -1, so
    // this fails too.
    if (j.chases) {
      EXPECT_LT(s.driverClosest, s.driverStart - 0.5f) << "the fist driver goes for the car";
    }
    EXPECT_GT(s.topSpeed, 8.0f);
    EXPECT_GT(s.driven, 10.0f);
    ASSERT_GT(s.exited, s.taken);
    EXPECT_LT(s.speedAtExit, 0.5f);
    EXPECT_TRUE(s.robotBackOnFoot);
  }
}
