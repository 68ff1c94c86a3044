#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleCamera.h"
#include "modes/CoinsUpdate.h"
#include "modes/SwatControllertest.h"
#include "tests/modes/PickupFixture.h"

using runfix::PickupScene;

namespace {
constexpr int kHoldHeight = eng::kFreezePositionY | eng::kFreezeRotation;

struct PowerUps : ::testing::Test {
  PickupScene s;
  eng::Rigidbody& body() { return *s.body().GetComponent<eng::Rigidbody>(); }
  bool controllerOn() { return s.control().enabled(); }
  void runUntilFlying() {
    for (int i = 0; i < 1000 && !SwatControllertest::IsFlyjet; ++i) s.frames(1);
    ASSERT_TRUE(SwatControllertest::IsFlyjet);
  }
  eng::VehicleCamera& camera() { return *s.w.FindWithTag("MainCamera")->GetComponent<eng::VehicleCamera>(); }
};
}  // namespace

// The jetpack: the controller off, a climb to the stop layer, the height and
// the tilt held there on the box collider, jump refused; after the ring time
// the landing brings back the controller, the speed and the capsule, and the
// runner comes down.
TEST_F(PowerUps, JetpackFliesAtItsLayerForTheRingTimeThenLands) {
  eng::GameObject& coins = s.group();
  s.powerUp("Jetpack", 30.0f, &coins);
  s.layer("JetUpoff", 10.0f, 30.0f, 20.0f);
  runUntilFlying();
  EXPECT_FALSE(controllerOn());
  EXPECT_EQ(s.mover().speed, 33.0f);
  EXPECT_FALSE(s.shown("Enemy"));
  EXPECT_FALSE(s.shown("Dogs"));
  EXPECT_TRUE(s.shown("JetPlayer"));
  EXPECT_TRUE(s.shown("jetbar"));
  EXPECT_TRUE(coins.activeSelf());

  s.runFor(1.0);
  EXPECT_FALSE(s.climb().enabled());
  EXPECT_EQ(body().constraints(), kHoldHeight);
  EXPECT_FALSE(s.capsule().enabled());
  EXPECT_TRUE(s.body().GetComponent<eng::BoxCollider>()->enabled());
  const float height = s.at().y;
  EXPECT_GT(height, 7.0f);
  s.key("up");
  s.runFor(0.5);
  EXPECT_FALSE(SwatControllertest::Isjump);
  EXPECT_NEAR(s.at().y, height, 0.01f);

  s.runFor(1.5);  // 3 s from the pickup
  EXPECT_FALSE(SwatControllertest::IsFlyjet);
  EXPECT_TRUE(controllerOn());
  EXPECT_EQ(s.mover().speed, 20.0f);
  EXPECT_TRUE(s.capsule().enabled());
  EXPECT_EQ(s.capsule().radius(), 0.2f);
  EXPECT_FALSE(s.body().GetComponent<eng::BoxCollider>()->enabled());
  EXPECT_TRUE(s.shown("Enemy"));
  EXPECT_TRUE(s.shown("Dogs"));
  EXPECT_FALSE(s.shown("jetbar"));
  EXPECT_EQ(s.fill(s.p.jetbar), 1.0f);
  EXPECT_FALSE(coins.activeSelf());
  EXPECT_FALSE(s.animator("JetRig").enabled());
  EXPECT_TRUE(s.animator("Robot1").enabled());
  s.runFor(2.0);
  EXPECT_LT(s.at().y, 1.0f);
  EXPECT_FALSE(s.climb().enabled());
  EXPECT_EQ(s.climb().speed, 20.0f);
}

// A second jetpack taken in flight keeps the speed the first one saved, so
// both landings leave the runner at its running speed.
TEST_F(PowerUps, SecondJetpackInFlightKeepsTheRunningSpeed) {
  s.powerUp("Jetpack", 30.0f);
  s.powerUp("Jetpack", 60.0f).transform().setLocalPosition({0.0f, 8.5f, 60.0f});
  s.layer("JetUpoff", 10.0f, 30.0f, 20.0f);
  runUntilFlying();
  s.runFor(1.5);
  EXPECT_EQ(s.mover().speed, 33.0f);
  s.runFor(1.6);  // the first landing
  EXPECT_EQ(s.mover().speed, 20.0f);
  s.runFor(1.5);  // the second
  EXPECT_EQ(s.mover().speed, 20.0f);
  EXPECT_TRUE(controllerOn());
}

// "FiveX" during "TwoX" shows x5 and refills the ring; "TwoX"'s end, counted
// from its own pickup, ends both.
TEST_F(PowerUps, LaterMultiplierReplacesTheFactorAndEndsWithTheEarlier) {
  s.powerUp("TwoX", 30.0f);
  s.powerUp("FiveX", 50.0f);
  for (int i = 0; i < 1000 && CoinsUpdate::towxScoreupdate != 2.0f; ++i) s.frames(1);
  ASSERT_EQ(CoinsUpdate::towxScoreupdate, 2.0f);
  EXPECT_TRUE(s.shown("towxbar"));
  s.runFor(0.9);
  EXPECT_LT(s.fill(s.p.towxbar), 0.95f);
  s.runFor(0.2);
  EXPECT_EQ(CoinsUpdate::towxScoreupdate, 5.0f);
  EXPECT_GT(s.fill(s.p.towxbar), 0.98f);
  s.runFor(6.8);  // 7.9 s from "TwoX"
  EXPECT_EQ(CoinsUpdate::towxScoreupdate, 5.0f);
  s.runFor(0.2);
  EXPECT_EQ(CoinsUpdate::towxScoreupdate, 1.0f);
  EXPECT_EQ(CoinsUpdate::FivexScoreupdate, 1.0f);
  EXPECT_FALSE(s.shown("towxbar"));
  EXPECT_EQ(s.text("ScoreText"), std::to_string(CoinsUpdate::Score));
}

// The shoes last the jetbar ring's time and leave the controller running.
TEST_F(PowerUps, ShoesLastTheRingTime) {
  s.powerUp("Shoes", 30.0f);
  for (int i = 0; i < 1000 && !SwatControllertest::IsShoes; ++i) s.frames(1);
  ASSERT_TRUE(SwatControllertest::IsShoes);
  EXPECT_TRUE(s.shown("jetbar"));
  EXPECT_TRUE(controllerOn());
  s.runFor(2.9);
  EXPECT_TRUE(SwatControllertest::IsShoes);
  s.runFor(0.2);
  EXPECT_FALSE(SwatControllertest::IsShoes);
  EXPECT_FALSE(s.shown("jetbar"));
}

// The parachute: gravity off and the camera fixed while it climbs to its
// layer, held there, let go at "Parachuteoff1", landed 3.5 s later.
TEST_F(PowerUps, ParachuteGlidesBetweenItsTriggersAndLands) {
  eng::GameObject& chute = s.powerUp("Parachute", 30.0f);
  s.layer("Parachuteoff", 13.0f, 30.0f, 30.0f);
  eng::GameObject& letGo = s.powerUp("Parachuteoff1", 70.0f);
  letGo.GetComponent<eng::BoxCollider>()->setSize({20.0f, 60.0f, 2.0f});
  runUntilFlying();
  EXPECT_FALSE(body().useGravity());
  EXPECT_EQ(camera().cameraMode, eng::VehicleCamera::kFixed);
  EXPECT_EQ(&*camera().fixedTarget, &s.p.parachuteCam2->transform());
  EXPECT_FALSE(chute.transform().Find("parachute")->gameObject().activeSelf());
  s.runFor(1.0);
  EXPECT_EQ(body().constraints(), kHoldHeight);
  EXPECT_TRUE(body().useGravity());
  EXPECT_FALSE(s.climb().enabled());
  const float height = s.at().y;
  EXPECT_GT(height, 9.0f);
  s.runTo(72.0f);
  EXPECT_EQ(body().constraints(), eng::kFreezeRotation);
  EXPECT_TRUE(SwatControllertest::IsFlyjet);
  s.runFor(3.3);
  EXPECT_TRUE(SwatControllertest::IsFlyjet);
  s.runFor(0.3);
  EXPECT_FALSE(SwatControllertest::IsFlyjet);
  EXPECT_TRUE(controllerOn());
  EXPECT_EQ(&*camera().fixedTarget, &s.p.parachuteCam1->transform());
  EXPECT_LT(s.at().y, 1.5f);
  s.runFor(1.5);
  EXPECT_TRUE(chute.transform().Find("parachute")->gameObject().activeSelf());  // 5 s after the pickup
}

// The spring climbs to "springjumpoff", which hands the runner back to the
// controller; the body falls back to the ground.
TEST_F(PowerUps, SpringClimbsToItsTriggerAndFalls) {
  s.powerUp("JumpSpring", 30.0f);
  s.layer("springjumpoff", 7.0f, 30.0f, 20.0f);
  runUntilFlying();
  EXPECT_FALSE(controllerOn());
  EXPECT_TRUE(s.climb().enabled());
  for (int i = 0; i < 200 && SwatControllertest::IsFlyjet; ++i) s.frames(1);
  EXPECT_FALSE(SwatControllertest::IsFlyjet);
  EXPECT_TRUE(controllerOn());
  EXPECT_FALSE(s.climb().enabled());
  EXPECT_EQ(s.climb().speed, 20.0f);
  s.runFor(2.0);
  EXPECT_LT(s.at().y, 1.0f);
}

// Only the runner sets off a power-up.
TEST_F(PowerUps, OtherObjectsSetNothingOff) {
  for (const char* row : {"Jetpack", "TwoX", "Shoes"}) s.powerUp(row, 300.0f);
  eng::GameObject& crate = s.w.CreateObject("Crate");
  crate.transform().setPosition({0.0f, 1.0f, 290.0f});
  crate.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  crate.AddComponent<eng::BoxCollider>()->setSize({2, 2, 2});
  s.frames(3);
  crate.transform().setPosition({0.0f, 1.0f, 300.0f});
  s.frames(3);
  EXPECT_FALSE(SwatControllertest::IsFlyjet);
  EXPECT_FALSE(SwatControllertest::IsShoes);
  EXPECT_EQ(CoinsUpdate::towxScoreupdate, 1.0f);
  EXPECT_TRUE(controllerOn());
}

// The shoes and the jetpack share the jetbar ring: a jetpack taken after the
// shoes ran out shows it empty for its whole flight, which still lasts the
// ring's time; its landing refills it.
TEST_F(PowerUps, JetpackAfterTheShoesShowsTheSharedRingEmpty) {
  s.powerUp("Shoes", 30.0f);
  s.powerUp("Jetpack", 110.0f);
  s.layer("JetUpoff", 10.0f, 110.0f, 20.0f);
  runUntilFlying();
  EXPECT_FALSE(SwatControllertest::IsShoes);
  EXPECT_TRUE(s.shown("jetbar"));
  EXPECT_EQ(s.fill(s.p.jetbar), 0.0f);
  s.runFor(2.9);
  EXPECT_TRUE(SwatControllertest::IsFlyjet);
  EXPECT_EQ(s.fill(s.p.jetbar), 0.0f);
  s.runFor(0.2);
  EXPECT_FALSE(SwatControllertest::IsFlyjet);
  EXPECT_EQ(s.fill(s.p.jetbar), 1.0f);
}
