/*
 * Checks the parts that sit around the vehicle controller: keyboard input, telemetry, damage
 * repair and engine audio. Each test builds its own world, sets axes or queues keys, and runs
 * frames so that the components can react. Several cases turn a component off to show that it then
 * stops acting.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/vehicle/VehicleAudio.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleDamage.h"
#include "engine/vehicle/VehicleKeyboardInput.h"
#include "engine/vehicle/VehicleTelemetry.h"

namespace {

TEST(VehiclePackage, KeyboardInputDrivesItsOwnController) {
  eng::World w;
  auto& o = w.CreateObject("car");
  auto* car = o.AddComponent<eng::VehicleController>();
  auto* keys = o.AddComponent<eng::VehicleKeyboardInput>();
  // The input component has taken the controller on its own object as target without being told,
  // which is why the controller is added first.
  EXPECT_EQ(keys->target.get(), car);
  w.input().SetAxis("Horizontal", -0.5f);
  w.input().SetAxis("Vertical", 1.0f);
  // An axis value of 3 must reach the handbrake as 1.
  w.input().SetAxis("Jump", 3.0f);
  w.RunFrame(0.02f);
  EXPECT_EQ(car->steerInput, -0.5f);
  EXPECT_EQ(car->throttleInput, 1.0f);
  EXPECT_EQ(car->handbrakeInput, 1.0f);
  w.input().QueueKeyPress("Return");
  w.RunFrame(0.02f);
  EXPECT_EQ(car->resets(), 1);
  keys->setEnabled(false);
  w.input().SetAxis("Vertical", -1.0f);
  w.RunFrame(0.02f);
  // Switching the input off does not zero the controller: the last throttle of 1 stays, and the
  // new axis value is ignored.
  EXPECT_EQ(car->throttleInput, 1.0f);
}

TEST(VehiclePackage, TelemetryFollowsItsTarget) {
  eng::World w;
  // Car and telemetry sit on different objects, so the telemetry cannot find a controller beside
  // itself.
  auto* car = w.CreateObject("car").AddComponent<eng::VehicleController>();
  auto* tele = w.CreateObject("manager").AddComponent<eng::VehicleTelemetry>();
  w.RunFrame(0.02f);
  EXPECT_EQ(tele->samples(), 0);  // no controller of its own, no target
  tele->target = car;
  w.RunFrame(0.02f);
  EXPECT_EQ(tele->samples(), 1);
  EXPECT_EQ(tele->speedKmh(), 0.0f);
}

TEST(VehiclePackage, RepairKeyWorksOnlyWhileAllowed) {
  struct Row {
    bool allowed;
    bool on;
    int repairs;
  };
  for (const Row& row : {Row{true, true, 1}, Row{false, true, 0}, Row{true, false, 0}}) {
    eng::World w;
    auto* damage = w.CreateObject("car").AddComponent<eng::VehicleDamage>();
    damage->damage = 0.7f;
    damage->enableRepairKey = row.allowed;
    damage->setEnabled(row.on);
    w.input().QueueKeyPress("R");
    // The second frame shows that one queued key press repairs once, not once per frame.
    w.RunFrames(2, 0.02f);
    EXPECT_EQ(damage->repairs(), row.repairs) << row.allowed << row.on;
    EXPECT_EQ(damage->damage == 0.0f, row.repairs == 1);
  }
}

TEST(VehiclePackage, AudioRunsWhileOn) {
  eng::World w;
  auto* audio = w.CreateObject("car").AddComponent<eng::VehicleAudio>();
  EXPECT_TRUE(audio->engineRunning());
  audio->setEnabled(false);
  // The engine state follows the enabled flag at once, with no frame run in between.
  EXPECT_FALSE(audio->engineRunning());
}

}  // namespace
