/*
 * Works the touch controls and the vehicle manager frame by frame and checks the numbers that
 * reach the cars. Touches, arrow keys and button calls set a mode in a control, which moves a
 * shared static value by 0.1 a frame; the common touch input turns the two values into throttle,
 * brake and steering for the selected car. The manager chooses that car from a saved number, keys
 * or calls. A test sets carCount, extra and the saved number before Load, because the scene is
 * built there.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/VehicleDamage.h"
#include "engine/vehicle/VehicleTelemetry.h"
#include "engine/vehicle/VehicleViewConfig.h"
#include "tests/player/DrivingLevel.h"

using eng::TouchPhase;

TEST_F(DrivingLevel, AHeldSteeringTouchRampsToFullInTenFramesAndItsReleaseCentres) {
  Load();
  TouchDown(kSteerRight);
  EXPECT_NEAR(Controlshorizontal::SteeringEular, 0.1f, 1e-5f);
  Frames(9);
  EXPECT_NEAR(Controlshorizontal::SteeringEular, 1.0f, 1e-5f);
  // The ramp may step past 1 before it stops, so after 15 frames the value lies above 1 but no
  // more than one step of 0.1 beyond it.
  Frames(5);
  const float held = Controlshorizontal::SteeringEular;
  EXPECT_GT(held, 1.0f);
  EXPECT_LE(held, 1.1f + 1e-5f);
  EXPECT_EQ(steering->Steeringtemp, held);
  EXPECT_EQ(Controlsvertical::SteeringEular, 0.0f);
  TouchUp(kSteerRight.center());
  EXPECT_EQ(Controlshorizontal::SteeringEular, 0.0f);
  Frames(3);
  EXPECT_EQ(Controlshorizontal::SteeringEular, 0.0f);
}

TEST_F(DrivingLevel, ATouchEndingOutsideItsAreaKeepsItsValueUntilAButtonRelease) {
  Load();
  TouchDown(kGas);
  Frames(15);
  // Outside both pedal areas, so the control does not take it as a release and the value stays up.
  TouchUp({640.0f, 100.0f});
  Frames(10);
  EXPECT_GT(Controlsvertical::SteeringEular, 1.0f);
  pedals->OnBtnRightRelease();
  EXPECT_EQ(Controlsvertical::SteeringEular, 0.0f);
  // Two more ramp steps would give 0.2 if the release had zeroed the value but left the mode set.
  Frames(2);
  EXPECT_EQ(Controlsvertical::SteeringEular, 0.0f);
}

TEST_F(DrivingLevel, ATouchInsideBothAreasSteersRight) {
  Load();
  // Both areas now cover the same pixels, and the right one wins: 0.1 on the first frame, 0.3
  // after two more. The left flag is the one that goes with a rising value.
  steering->RightRect = kSteerLeft;
  TouchDown(kSteerLeft);
  Frames(2);
  EXPECT_NEAR(Controlshorizontal::SteeringEular, 0.3f, 1e-5f);
  EXPECT_TRUE(steering->left);
  EXPECT_FALSE(steering->right);
}

TEST_F(DrivingLevel, BothControlsAnswerTheArrowKeys) {
  Load();
  world.input().QueueKeyDown("LeftArrow");
  Frames(1);  // the key comes after the ramp
  Frames(4);
  EXPECT_NEAR(Controlshorizontal::SteeringEular, -0.4f, 1e-5f);
  EXPECT_NEAR(Controlsvertical::SteeringEular, -0.4f, 1e-5f);
  world.input().QueueKeyUp("LeftArrow");
  world.input().QueueKeyDown("RightArrow");
  Frames(1);
  EXPECT_FALSE(pedals->right);
  EXPECT_TRUE(pedals->left);
  // Reaching 0.1 in a single step means that the key release had put the value back to 0; a ramp
  // continuing from -0.4 would still be negative.
  Frames(1);
  EXPECT_NEAR(Controlsvertical::SteeringEular, 0.1f, 1e-5f);
}

TEST_F(DrivingLevel, TheButtonsSetAndClearTheirModes) {
  Load();
  steering->OnBtnLeftPress();
  Frames(3);
  EXPECT_NEAR(Controlshorizontal::SteeringEular, -0.3f, 1e-5f);
  // A press does not reset the value: it climbs from -0.3 by one step to -0.2, and the release
  // below is what zeroes it.
  steering->OnBtnRightPress();
  Frames(1);
  EXPECT_NEAR(Controlshorizontal::SteeringEular, -0.2f, 1e-5f);
  steering->OnBtnRightRelease();
  Frames(1);
  EXPECT_EQ(Controlshorizontal::SteeringEular, 0.0f);
}

// The touch input's throttle and brake from the forward value and the car's
// speed (negative backwards).
TEST_F(DrivingLevel, ForwardWhileRollingBackBrakesAndReverseAlwaysReverses) {
  Load();
  Frames(1);  // the controls zero their values when they start
  struct Row {
    float forward, speed, throttle, brake;
  };
  // At rest 0.05 is too small to give throttle, but at speed 5 it passes through. 0.5 at -3
  // becomes brake 0.5, while at 0 or 3 it is throttle; -1 gives throttle -1 and no brake in both
  // directions.
  for (Row r : {Row{0.05f, 0.0f, 0.0f, 0.0f}, Row{0.05f, 5.0f, 0.05f, 0.0f}, Row{-0.1f, -3.0f, 0.0f, 0.0f},
                Row{0.5f, -3.0f, 0.0f, 0.5f}, Row{0.5f, 3.0f, 0.5f, 0.0f}, Row{0.5f, 0.0f, 0.5f, 0.0f},
                Row{-1.0f, -5.0f, -1.0f, 0.0f}, Row{-1.0f, 5.0f, -1.0f, 0.0f}}) {
    eng::VehicleController& car = *cars[0];
    // The car faces +z, so this is its forward speed. It is set anew for each row because the
    // physics step can change it.
    car.GetComponent<eng::Rigidbody>()->setVelocity({0.0f, 0.0f, r.speed});
    Controlsvertical::SteeringEular = r.forward;
    Controlshorizontal::SteeringEular = 0.25f;
    world.RunFrames(1, kStep);
    EXPECT_FLOAT_EQ(car.throttleInput, r.throttle) << r.forward << " at " << r.speed;
    EXPECT_FLOAT_EQ(car.brakeInput, r.brake) << r.forward << " at " << r.speed;
    EXPECT_FLOAT_EQ(car.steerInput, 0.25f);
  }
  touch->continuousForwardAndReverse = false;
  cars[0]->GetComponent<eng::Rigidbody>()->setVelocity({0.0f, 0.0f, -3.0f});
  Controlsvertical::SteeringEular = 0.5f;
  Frames(1);
  EXPECT_FLOAT_EQ(cars[0]->throttleInput, 0.5f);
  EXPECT_FLOAT_EQ(cars[0]->brakeInput, 0.0f);
}

TEST_F(DrivingLevel, HandbrakeAndResetKey) {
  Load();
  world.input().SetAxis("Jump", 3.0f);
  world.input().QueueKeyPress("Return");
  Frames(2);
  EXPECT_FLOAT_EQ(cars[0]->handbrakeInput, 1.0f);
  EXPECT_EQ(cars[0]->resets(), 1);
  EXPECT_EQ(cars[1]->resets(), 0);
}

TEST_F(DrivingLevel, TouchDrivingMovesAndTurnsTheSelectedCar) {
  Load();
  const eng::Vector3 start = cars[0]->transform().position();
  TouchDown(kGas, 1);
  Frames(100);
  EXPECT_GT(cars[0]->speed(), 5.0f);
  EXPECT_GT(cars[0]->transform().position().z - start.z, 5.0f);
  TouchDown(kSteerRight, 2);
  Frames(50);
  EXPECT_GT(cars[0]->transform().position().x - start.x, 1.0f);
  EXPECT_NEAR(cars[1]->transform().position().z, start.z, 0.05f);  // parked, braked
  EXPECT_FLOAT_EQ(cars[1]->brakeInput, 1.0f);
}

TEST_F(DrivingLevel, TheSavedSelectionPicksTheCarAndHidesTheOthers) {
  carCount = 4;
  world.prefs().SetInt("SelectedPlayer", 2);
  Load();
  Frames(1);
  EXPECT_EQ(manager->defaultVehicle, 2);
  EXPECT_EQ(manager->currentIndex(), 2);
  EXPECT_EQ(touch->target.get(), cars[2]);
  EXPECT_EQ(camera->target.get(), &cars[2]->transform());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(cars[i]->gameObject().activeSelf(), i == 2) << i;
  manager->selectoffvehicle();
  EXPECT_TRUE(cars[2]->GetComponent<eng::Rigidbody>()->isKinematic());
  manager->selectonvehicle();
  EXPECT_FALSE(cars[2]->GetComponent<eng::Rigidbody>()->isKinematic());
}

TEST_F(DrivingLevel, ASavedSelectionPastTheListsSelectsNothingAndFreezesNothing) {
  // With two cars the valid slots are 0 and 1, so 3 leaves the index at -1 and the freeze calls
  // without a car to act on.
  world.prefs().SetInt("SelectedPlayer", 3);
  Load();
  Frames(1);
  EXPECT_EQ(manager->currentIndex(), -1);
  EXPECT_EQ(touch->target.get(), nullptr);
  for (auto* car : cars) {
    EXPECT_FALSE(car->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(car->brakeInput, 1.0f);
  }
  manager->selectoffvehicle();
  manager->selectonvehicle();
  for (auto* car : cars) EXPECT_FALSE(car->GetComponent<eng::Rigidbody>()->isKinematic());
}

TEST_F(DrivingLevel, TheKeysAndButtonsCycleTheVehicles) {
  carCount = 3;
  Load();
  struct Row {
    const char* key;
    int index;
  };
  // Three cars, starting at 0: the third key wraps from 2 to 0 and the fourth from 0 back to 2.
  for (Row r : {Row{"PageDown", 1}, Row{"Tab", 2}, Row{"PageDown", 0}, Row{"PageUp", 2}, Row{"PageUp", 1}}) {
    world.input().QueueKeyPress(r.key);
    Frames(2);
    EXPECT_EQ(manager->currentIndex(), r.index) << r.key;
    EXPECT_EQ(touch->target.get(), cars[r.index]) << r.key;
  }
  EXPECT_FLOAT_EQ(cars[2]->throttleInput, 0.0f);
  EXPECT_FLOAT_EQ(cars[2]->brakeInput, 1.0f);
  manager->getprevechicle();
  EXPECT_EQ(manager->currentIndex(), 0);
  manager->SelectVehicle(3);  // the number of vehicles: nothing changes
  EXPECT_EQ(manager->currentIndex(), 0);
  // Unlike 3, -1 is accepted and clears the selection; next then starts at slot 0.
  manager->SelectVehicle(-1);
  EXPECT_EQ(manager->currentIndex(), -1);
  EXPECT_EQ(manager->currentVehicle(), nullptr);
  manager->getnextvechicle();
  EXPECT_EQ(manager->currentIndex(), 0);
}

TEST_F(DrivingLevel, AnEmptyListSelectsNothingOnNextAndPrevious) {
  carCount = 0;
  Load();
  Frames(1);
  manager->getnextvechicle();
  EXPECT_EQ(manager->currentIndex(), -1);
  manager->getprevechicle();
  EXPECT_EQ(manager->currentIndex(), -1);
}

TEST_F(DrivingLevel, FreezeActsOnTheSavedSlotEvenAfterSlotZeroIsReplaced) {
  world.prefs().SetInt("SelectedPlayer", 1);
  Load();
  Frames(1);
  eng::GameObject& taken = world.CreateObject("Taken");
  taken.AddComponent<eng::Rigidbody>();
  // Slot 0 now holds another body, which would be frozen if the call ignored the saved 1.
  manager->ourvehicles[0] = &taken;
  manager->selectoffvehicle();
  EXPECT_TRUE(cars[1]->GetComponent<eng::Rigidbody>()->isKinematic());
  EXPECT_FALSE(taken.GetComponent<eng::Rigidbody>()->isKinematic());
}

TEST_F(DrivingLevel, ASelectedCarHandsItsViewToTheCameraAndItsOwnComponentsStepAside) {
  // Runs inside Load once the cars and the manager exist but before the scene starts, so the added
  // components are there when the manager starts.
  extra = [this](eng::World& w) {
    eng::GameObject& car = cars[1]->gameObject();
    auto* view = car.AddComponent<eng::VehicleViewConfig>();
    view->lookAtPoint = &w.CreateObject("LookAt", &car.transform()).transform();
    view->viewDistance = 7.0f;
    view->viewHeight = 2.0f;
    view->viewMinDistance = 4.0f;
    car.AddComponent<Vechiclemmobileinputs>();
    car.AddComponent<eng::VehicleDamage>();
    manager->gameObject().AddComponent<eng::VehicleTelemetry>();
  };
  Load();
  Frames(1);
  eng::GameObject& car = cars[1]->gameObject();
  EXPECT_FALSE(car.GetComponent<Vechiclemmobileinputs>()->enabled());
  manager->getnextvechicle();
  EXPECT_EQ(camera->target.get(), car.transform().Find("LookAt"));
  EXPECT_FLOAT_EQ(camera->followDistance, 7.0f);
  EXPECT_FLOAT_EQ(camera->orbitDistance, 7.0f);
  EXPECT_FLOAT_EQ(camera->followHeight, 2.0f);
  EXPECT_FLOAT_EQ(camera->orbitMinDistance, 4.0f);
  EXPECT_TRUE(car.GetComponent<eng::VehicleDamage>()->enableRepairKey);
  EXPECT_EQ(touch->target.get(), cars[1]);
  EXPECT_EQ(manager->gameObject().GetComponent<eng::VehicleTelemetry>()->target.get(), cars[1]);
  EXPECT_FALSE(car.GetComponent<Vechiclemmobileinputs>()->enabled());
  // With the override off, going round the two cars from 1 to 0 and back to 1 turns on the car's
  // own touch input and turns the common one off.
  manager->overrideVehicleComponents = false;
  manager->getnextvechicle();
  manager->getnextvechicle();
  EXPECT_TRUE(car.GetComponent<Vechiclemmobileinputs>()->enabled());
  EXPECT_FALSE(touch->enabled());
}
