/*
 * Drives a car with real physics steps over a flat floor and checks throttle, reverse, brake,
 * steering, switching off and reset. The fixture builds the floor and the car and lets it settle,
 * so tests start from rest near the origin. Inputs are plain fields that stay set until changed,
 * and RunFor then advances the world in steps of kDt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"

namespace {

constexpr float kDt = 1.0f / 50;

struct TriggerLog : eng::Component {
  ENG_COMPONENT(TriggerLog)
  std::vector<std::string> entered;
  // Keeps one entry for each enter call, so a repeated enter would show in the list's size.
  void OnTriggerEnter(eng::Collider& other) override { entered.push_back(other.gameObject().name()); }
};
ENG_NO_OPERATIONS(TriggerLog, eng::Component)

struct CarFixture : ::testing::Test {
  eng::World w;
  eng::VehicleController* car = nullptr;
  eng::Rigidbody* body = nullptr;
  void SetUp() override {
    auto& floor = w.CreateObject("floor");
    floor.transform().setPosition({0, -0.5f, 0});
    // One unit thick and centred at -0.5, so the top surface lies at y = 0.
    floor.AddComponent<eng::BoxCollider>()->setSize({200, 1, 200});
    auto& o = w.CreateObject("car");
    // The car's box is one unit high, so its underside starts 0.05 above the floor.
    o.transform().setPosition({0, 0.55f, 0});
    body = o.AddComponent<eng::Rigidbody>();
    body->setMass(1000.0f);
    // Leaves yaw as the one free rotation, so the car can steer but not tip over.
    body->setConstraints(eng::kFreezeRotationX | eng::kFreezeRotationZ);
    o.AddComponent<eng::BoxCollider>()->setSize({2, 1, 4});
    car = o.AddComponent<eng::VehicleController>();
    w.RunFor(0.5, kDt);  // settle on the floor
  }
  eng::Vector3 pos() const { return car->transform().position(); }
};

TEST_F(CarFixture, DrivenForwardItMeetsTheTrigger) {
  auto& zone = w.CreateObject("finish");
  // Four units high around 2.1, the zone starts at y = 0.1. The floor therefore never enters it,
  // and the log holds the car alone.
  zone.transform().setPosition({0, 2.1f, 25});  // clear of the floor
  zone.AddComponent<eng::BoxCollider>()->setSize({10, 4, 2});
  zone.GetComponent<eng::BoxCollider>()->setIsTrigger(true);
  auto* log = zone.AddComponent<TriggerLog>();
  car->throttleInput = 1.0f;
  w.RunFor(4.0, kDt);
  EXPECT_GT(car->speed(), 10.0f);
  EXPECT_GT(pos().z, 25.0f);
  EXPECT_NEAR(pos().x, 0.0f, 0.5f);
  ASSERT_EQ(log->entered.size(), 1u);
  EXPECT_EQ(log->entered[0], "car");
}

TEST_F(CarFixture, ReverseGivesNegativeSpeedAndBrakeStops) {
  car->throttleInput = -1.0f;
  w.RunFor(1.0, kDt);
  EXPECT_LT(car->speed(), -5.0f);
  EXPECT_LT(pos().z, -2.0f);
  car->throttleInput = 0.0f;
  car->brakeInput = 1.0f;
  w.RunFor(1.0, kDt);
  EXPECT_NEAR(car->speed(), 0.0f, 0.05f);
}

TEST_F(CarFixture, SteeringRightTurnsClockwise) {
  car->throttleInput = 1.0f;
  car->steerInput = 1.0f;
  w.RunFor(1.5, kDt);
  const float yaw = car->transform().eulerAngles().y;
  EXPECT_GT(yaw, 10.0f);
  EXPECT_LT(yaw, 180.0f);
  // The car starts out facing +Z, so a clockwise turn carries it towards +X.
  EXPECT_GT(pos().x, 0.5f);
}

TEST_F(CarFixture, SwitchedOffOrKinematicLeavesTheBodyAlone) {
  car->throttleInput = 1.0f;
  // The throttle stays at full through both halves, so it is the switch, then the kinematic flag,
  // that holds the car in place.
  car->setEnabled(false);
  w.RunFor(1.0, kDt);
  EXPECT_NEAR(pos().z, 0.0f, 0.01f);
  car->setEnabled(true);
  body->setIsKinematic(true);
  w.RunFor(1.0, kDt);
  EXPECT_NEAR(pos().z, 0.0f, 0.01f);
}

TEST_F(CarFixture, ResetStandsItUprightAndStill) {
  car->throttleInput = 1.0f;
  w.RunFor(1.0, kDt);
  car->throttleInput = 0.0f;
  // Yaw 90 with a roll of 30: the reset has to keep the heading and remove the roll.
  body->setRotation(eng::Quaternion::Euler(0, 90, 30));
  const eng::Vector3 before = pos();
  car->ResetVehicle();
  EXPECT_EQ(body->velocity(), eng::Vector3::zero());
  EXPECT_NEAR(pos().y, before.y + 1.0f, 1e-4f);
  EXPECT_NEAR(car->transform().eulerAngles().y, 90.0f, 0.01f);
  EXPECT_NEAR(car->transform().eulerAngles().z, 0.0f, 0.01f);
  EXPECT_EQ(car->resets(), 1);
}

}  // namespace
