#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleCamera.h"
#include "modes/Milkpoint.h"
#include "modes/Paused.h"
#include "modes/PlayerMover.h"
#include "tests/modes/HazardFixture.h"

using eng::PlayerPrefs;
using runfix::HazardScene;

namespace {
struct MilkStop : ::testing::Test {
  HazardScene s;
  eng::GameObject* stop = nullptr;
  eng::VehicleCamera& camera() { return *s.h.camera->GetComponent<eng::VehicleCamera>(); }
  eng::AudioSource& howl() { return *s.w.Find("hawlingsound")->GetComponent<eng::AudioSource>(); }
  eng::AudioSource& eating() { return *stop->GetComponent<eng::AudioSource>(); }
  bool armed() { return stop->GetComponent<eng::BoxCollider>()->enabled() && s.shown("milkparticles"); }
  // Runs into the stop; returns on the frame of the contact.
  void drink(float speed = 20.0f) {
    stop = &scenes::PlaceMilkStop(s.w, s.h, s.leg(), 0.0f, 40.0f);
    s.mover().speed = speed;
    ASSERT_TRUE(s.runUntil([&] { return !s.mover().enabled(); }));
  }
};
}  // namespace

// The stop: the dog stands and sits for 12 s with the cup shown and the
// camera on the stop's own view, the howl at 0.2 s and the eating sound at
// 4.2 s; then it runs on at its own speed with the camera on the run's view,
// and the stop arms itself again 20 s after the contact. The score goes on.
TEST_F(MilkStop, TheStopHoldsTheRunnerTwelveSeconds) {
  drink(23.0f);
  EXPECT_FALSE(armed());
  EXPECT_FALSE(s.control().enabled());
  EXPECT_FALSE(s.climb().enabled());
  EXPECT_FALSE(s.swipe().enabled());
  EXPECT_TRUE(s.shown("milkcup"));
  EXPECT_EQ(camera().cameraMode, eng::VehicleCamera::kFixed);
  EXPECT_EQ(camera().fixedTarget.get(), &s.h.milkcam->transform());
  EXPECT_EQ(s.animator("Robot1").currentState(), "Start Enjoy Seating");
  EXPECT_NEAR(s.body().GetComponent<eng::Rigidbody>()->velocity().z, 0.0f, 0.01f);
  const float z = s.at().z;
  const int score = CoinsUpdate::Score;
  s.runFor(0.22);
  EXPECT_EQ(howl().plays().size(), 1u);
  s.runFor(4.0);
  EXPECT_FALSE(howl().enabled());
  EXPECT_TRUE(eating().enabled());
  EXPECT_EQ(eating().plays().size(), 1u);
  s.mover().speed = 99.0f;  // overwritten at the end
  s.runFor(7.7);
  EXPECT_EQ(s.at().z, z);
  EXPECT_TRUE(s.shown("milkcup"));
  s.runFor(0.1);
  EXPECT_FALSE(s.shown("milkcup"));
  EXPECT_FALSE(eating().enabled());
  EXPECT_TRUE(s.mover().enabled());
  EXPECT_EQ(s.mover().speed, 23.0f);
  EXPECT_TRUE(s.control().enabled());
  EXPECT_TRUE(s.swipe().enabled());
  EXPECT_FALSE(s.climb().enabled());
  EXPECT_EQ(camera().fixedTarget.get(), &s.h.fxdcam->transform());
  EXPECT_EQ(s.animator("Robot1").currentState(), "Running");
  EXPECT_GT(CoinsUpdate::Score, score + 40);
  s.runFor(7.9);
  EXPECT_FALSE(armed());
  s.runFor(0.2);
  EXPECT_TRUE(armed());
}

// A stop in the middle of a jump cuts the climb.
TEST_F(MilkStop, AStopMidJumpCutsTheClimb) {
  stop = &scenes::PlaceMilkStop(s.w, s.h, s.leg(), 0.0f, 24.0f);
  auto& box = *stop->GetComponent<eng::BoxCollider>();
  box.setSize({4.0f, 20.0f, 1.0f});  // tall enough to meet a jump
  box.setCenter({0.0f, 10.0f, 0.0f});
  s.key("up");
  ASSERT_TRUE(s.climb().enabled());
  ASSERT_TRUE(s.runUntil([&] { return !s.mover().enabled(); }, 1.0));
  EXPECT_FALSE(s.climb().enabled());
  const float y = s.at().y;
  s.runFor(0.3);
  EXPECT_LE(s.at().y, y);  // no more climbing: the pending climb stop is cancelled
}

// Another name starts no stop.
TEST_F(MilkStop, OtherNamesStartNoStop) {
  stop = &scenes::PlaceMilkStop(s.w, s.h, s.leg(), 0.0f, 30.0f);
  stop->setName("milkpoint2");
  s.runFor(1.0);
  EXPECT_TRUE(s.mover().enabled());
  EXPECT_FALSE(s.shown("milkcup"));
}

// The run's pause holds the stop's timers; its resume leaves the mover off
// until the stop ends.
TEST_F(MilkStop, APauseHoldsTheStop) {
  drink();
  s.runFor(5.0);
  Paused& pause = *s.h.pause->GetComponent<Paused>();
  pause.Dia_Paused();
  s.runFor(10.0);
  EXPECT_TRUE(s.shown("milkcup"));
  pause.Btn_Resume();
  EXPECT_FALSE(s.mover().enabled());
  EXPECT_FALSE(s.swipe().enabled());
  s.runFor(6.9);
  EXPECT_TRUE(s.shown("milkcup"));
  s.runFor(0.2);
  EXPECT_TRUE(s.mover().enabled());
}

// The water zone, whatever its name (a "milkpoint" trigger too): speed 10
// and no jump or slide inside; the entry speed back and the flag down on
// leaving, even if a power-up raised it inside.
TEST(WaterZone, TheDogSwimsThroughAtSpeedTen) {
  for (const char* name : {"WaterZone", "milkpoint"}) {
    SCOPED_TRACE(name);
    eng::ResetStatics();
    HazardScene s;
    scenes::PlaceWaterZone(s.w, s.h, s.leg(), 30.0f, 20.0f).setName(name);
    s.mover().speed = 24.0f;
    s.runTo(31.0f);
    EXPECT_TRUE(SwatControllertest::IsFlyjet);
    EXPECT_EQ(s.mover().speed, 10.0f);
    EXPECT_EQ(s.animator("Robot1").currentState(), "Swimming");
    EXPECT_TRUE(s.shown("watereffct"));
    s.key("up");
    EXPECT_FALSE(SwatControllertest::Isjump);
    s.key("right");
    EXPECT_TRUE(s.side().enabled());  // lane changes go on
    s.mover().speed = 12.0f;
    SwatControllertest::IsFlyjet = true;
    s.runTo(52.0f);
    EXPECT_FALSE(SwatControllertest::IsFlyjet);
    EXPECT_EQ(s.mover().speed, 24.0f);
    EXPECT_EQ(s.animator("Robot1").currentState(), "Running");
    EXPECT_FALSE(s.shown("watereffct"));
  }
}

// A capture inside the zone drops its pair with no exit: the revive ends the
// swim as the exit does.
TEST(WaterZone, ARevivedCaptureEndsTheSwim) {
  HazardScene s;
  PlayerPrefs::SetInt("TotalKeys", 1);
  scenes::PlaceWaterZone(s.w, s.h, s.leg(), 25.0f, 100.0f);
  s.mover().speed = 20.0f;
  s.runTo(30.0f);
  ASSERT_TRUE(SwatControllertest::IsFlyjet);
  s.capture();
  s.openOffer();
  ASSERT_TRUE(s.press("savemebtn"));
  s.runFor(1.6);
  EXPECT_FALSE(SwatControllertest::IsFlyjet);
  EXPECT_EQ(s.mover().speed, 20.0f);
  EXPECT_FALSE(s.shown("watereffct"));
}
