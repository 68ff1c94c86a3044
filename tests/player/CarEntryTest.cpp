/*
 * Takes the robot through a car ride: enter zone, walk to the door, boarding, driving and exit.
 * CarLevel supplies the robot, car, zones and buttons, with the robot already in the enter zone,
 * so one frame is enough to arm the car. The chosen car and door are kept in static members of
 * NavTarget, which ExitCar() relies on to find the car again. Tests that begin with a ride call
 * Board() after that first frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/player/CarLevel.h"

ENG_NO_OPERATIONS(DoorLog, eng::Component)

TEST_F(CarLevel, TheEnterZoneAimsTheWalkAndEnterRunsTheRobotToTheDoor) {
  Frames(1);
  EXPECT_EQ(NavTarget::TargetDoor.get().get(), door);
  EXPECT_EQ(robot.player->GetComponent<thegoal_qx08>()->goal.get(), &Obj("Car1DoorSpot").transform());
  // The zone only sets the goal; the walk stays switched off until EnterCar(), so standing near
  // the car does not move the robot.
  EXPECT_FALSE(robot.player->GetComponent<thegoal_qx08>()->enabled());
  EXPECT_FALSE(robot.player->GetComponent<eng::NavAgent>()->enabled());
  EXPECT_TRUE(enterButton->activeSelf());
  EXPECT_TRUE(leaveZone->activeSelf());
  EXPECT_FALSE(enterZone->activeSelf());
  EXPECT_TRUE(eng::Log::Contains("Player Collide"));
  EXPECT_FALSE(door->activeSelf());

  entry->EnterCar();
  EXPECT_TRUE(door->activeSelf());
  EXPECT_TRUE(robot.player->GetComponent<eng::NavAgent>()->enabled());
  Seconds(5.0);
  auto& log = door->GetComponent<DoorLog>()->entered;
  // front() on an empty list is undefined, so the test stops here if nothing reached the door.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "char_shadow");
}

TEST_F(CarLevel, LeavingTheLeaveZoneReArmsTheCarAndSwitchesItOff) {
  Frames(2);  // the leave zone shows in the first step and meets the robot in the second
  robot.player->transform().setPosition({40.0f, 1.0f, 0.0f});
  Frames(2);
  EXPECT_FALSE(enterButton->activeSelf());
  EXPECT_FALSE(exitButton->activeSelf());
  EXPECT_TRUE(enterZone->activeSelf());
  EXPECT_FALSE(leaveZone->activeSelf());
  EXPECT_FALSE(car->GetComponent<eng::VehicleController>()->enabled());
  EXPECT_FALSE(car->GetComponent<eng::VehicleAudio>()->enabled());
}

TEST_F(CarLevel, OtherCollidersLeaveTheZonesAlone) {
  // The zone is off while the robot moves away, so the robot cannot trigger it first; when it
  // comes back on, the crate is what it meets.
  enterZone->SetActive(false);
  robot.player->transform().setPosition({40.0f, 1.0f, 0.0f});
  Frames(1);
  enterZone->SetActive(true);
  auto& crate = Box(world, "Crate", {0.0f, 1.0f, 4.0f}, {1.0f, 1.0f, 1.0f});
  crate.AddComponent<eng::Rigidbody>()->setUseGravity(false);
  Frames(2);
  EXPECT_TRUE(enterZone->activeSelf());
  EXPECT_FALSE(enterButton->activeSelf());
}

TEST_F(CarLevel, TheRidePinsTheRobotAndExitShowsOnlyBelowTheSpeedBound) {
  Frames(1);
  Board();
  // Kinematic, so the car stays exactly where it is put and the positions can be compared for
  // equality.
  CarBody().setIsKinematic(true);
  car->transform().setPosition({3.0f, 0.55f, 9.0f});
  Frames(1);
  EXPECT_EQ(robot.player->transform().position(), car->transform().position());
  struct Row {
    float speed2;
    bool before, shown;
  };
  // The bound is a squared speed of 10: below it the button shows, above it the button hides, and
  // at exactly 10 it keeps its earlier state, tried both ways.
  for (Row r : {Row{9.99f, false, true}, Row{10.01f, true, false}, Row{10.0f, false, false}, Row{10.0f, true, true}}) {
    exitButton->SetActive(r.before);
    auto* rule = car->GetComponent<ExitCarController>();
    CarBody().setIsKinematic(false);
    CarBody().setVelocity({0.0f, 0.0f, std::sqrt(r.speed2)});
    // Called directly, with no frame in between, so physics cannot change the velocity just set.
    rule->Update();
    EXPECT_EQ(exitButton->activeSelf(), r.shown) << r.speed2;
  }
}

TEST_F(CarLevel, ExitPutsTheRobotBackOnFootAndStopsTheDriving) {
  Frames(1);
  Board();
  // Non-zero steering values make the reset to 0 on exit visible.
  Controlshorizontal::SteeringEular = 0.7f;
  Controlsvertical::SteeringEular = 1.1f;
  Frames(3);
  entry->ExitCar();
  EXPECT_TRUE(eng::Log::Contains("car nameCar1"));
  EXPECT_TRUE(eng::Log::Contains("Target nameCar1Door"));
  EXPECT_TRUE(eng::Log::Contains("driver name="));
  EXPECT_TRUE(enterButton->activeSelf());
  EXPECT_FALSE(exitButton->activeSelf());
  EXPECT_FALSE(car->GetComponent<PlayerPosition_car>()->enabled());
  EXPECT_FALSE(car->GetComponent<PlayerPosition_qx08>()->enabled());
  EXPECT_FALSE(car->GetComponent<ExitCarController>()->enabled());
  EXPECT_TRUE(control->Robot->activeSelf());
  EXPECT_TRUE(Shown("Robotpanel"));
  EXPECT_TRUE(BodyCapsule());
  EXPECT_EQ(Body().constraints(), eng::kConstraintsNone);
  EXPECT_TRUE(Body().useGravity());
  EXPECT_EQ(robot.player->transform().localPosition(), eng::Vector3(-5.2f, 1.94f, -7.8f));
  EXPECT_FALSE(carCam->activeSelf());
  EXPECT_FALSE(robot.carPanel->activeSelf());
  EXPECT_EQ(Controlshorizontal::SteeringEular, 0.0f);
  EXPECT_EQ(Controlsvertical::SteeringEular, 0.0f);
  // The body stays unlocked through the fourth frame after the exit and is locked again by the
  // sixth.
  Frames(4);
  EXPECT_EQ(Body().constraints(), eng::kConstraintsNone);
  Frames(2);
  EXPECT_EQ(Body().constraints(), eng::kFreezeRotation);
}

TEST_F(CarLevel, ExitRestoresTheRobotWhenTheCarIsGoneOrItsNameIsShared) {
  for (bool gone : {true, false}) {
    Frames(1);
    Board();
    if (gone) {
      NavTarget::Car = nullptr;
      NavTarget::CarName = std::string("NoSuchCar");
    } else {
      world.CreateObject("Car1").AddComponent<PlayerPosition_car>();  // a second object of that name
    }
    entry->ExitCar();
    EXPECT_TRUE(control->Robot->activeSelf()) << gone;
    EXPECT_TRUE(BodyCapsule()) << gone;
    EXPECT_FALSE(carCam->activeSelf()) << gone;
    // The expected value is gone itself. With no car to be found, the exit cannot reach this one
    // and its component stays enabled; with a second Car1 in the world, the component on the
    // original car must still be the one switched off.
    EXPECT_EQ(car->GetComponent<PlayerPosition_car>()->enabled(), gone) << gone;
  }
}
