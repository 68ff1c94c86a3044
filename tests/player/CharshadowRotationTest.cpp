#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "modes/SwatControllertest.h"
#include "player/CharshadowRotation.h"

namespace {

struct Holder {
  eng::World world;
  // The dog run's model stands at the root, on from the scene's start.
  eng::GameObject& model = world.CreateObject("Model");
  // The robot rides in a car turned 45 degrees and is switched on for the ride.
  eng::GameObject& car = world.CreateObject("Car");
  eng::GameObject& robot = world.CreateObject("char_shadow", &car.transform());
  CharshadowRotation* ride = nullptr;

  Holder() {
    model.transform().setLocalEulerAngles({30.0f, 45.0f, 10.0f});
    model.AddComponent<CharshadowRotation>();
    car.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
    robot.transform().setLocalEulerAngles({10.0f, 30.0f, 5.0f});
    ride = robot.AddComponent<CharshadowRotation>();
    ride->setEnabled(false);
  }
  void Frame() { world.RunFrame(0.02f); }
};

void ExpectYaw(const eng::GameObject& o, float yaw) {
  EXPECT_EQ(o.transform().localRotation(), eng::Quaternion::Euler(0.0f, yaw, 0.0f)) << o.name() << " at " << yaw;
}

}  // namespace

// The runner's corner turns set the shared yaw to -90, 180, 90 or 0.
TEST(CharshadowRotation, HoldsTheModelAtTheRunnersYawFromZeroAtTheStart) {
  Holder h;
  SwatControllertest::yRotation = 180.0f;
  h.Frame();
  EXPECT_EQ(SwatControllertest::yRotation, 0.0f);
  ExpectYaw(h.model, 0.0f);
  struct Row {
    float yaw;
    eng::Vector3 forward;
  };
  for (Row row : {Row{-90.0f, {-1, 0, 0}}, Row{180.0f, {0, 0, -1}}, Row{90.0f, {1, 0, 0}}, Row{0.0f, {0, 0, 1}}}) {
    SwatControllertest::yRotation = row.yaw;
    h.Frame();
    ExpectYaw(h.model, row.yaw);
    EXPECT_LT(eng::Vector3::Distance(h.model.transform().forward(), row.forward), 1e-5f) << row.yaw;
  }
  EXPECT_EQ(h.robot.transform().localRotation(), eng::Quaternion::Euler(10.0f, 30.0f, 5.0f));  // still off
}

// Switched on for a car ride, it starts then: the yaw goes back to 0, and
// from there its object turns within the car, without pitch or roll.
TEST(CharshadowRotation, SwitchedOnForTheRideItStartsThenAndTurnsWithinTheCar) {
  Holder h;
  h.Frame();
  SwatControllertest::yRotation = -90.0f;
  h.Frame();
  h.ride->setEnabled(true);
  h.Frame();
  EXPECT_EQ(SwatControllertest::yRotation, 0.0f);
  ExpectYaw(h.robot, 0.0f);
  ExpectYaw(h.model, 0.0f);  // one shared yaw
  SwatControllertest::yRotation = 90.0f;
  h.Frame();
  ExpectYaw(h.robot, 90.0f);
  EXPECT_LT(eng::Vector3::Distance(h.robot.transform().up(), eng::Vector3::up()), 1e-5f);
  EXPECT_NEAR(h.robot.transform().eulerAngles().y, 135.0f, 1e-3f);
}
