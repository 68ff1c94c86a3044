/*
 * Sets up a parked car that the robot can walk to, enter and leave. SetUp extends the robot level
 * with the car, two buttons, a door trigger and two zones that point at each other, then wires
 * them to the button operations. Much of it starts hidden or disabled, for the code under test to
 * switch on. Board skips the walk and writes the boarded state directly.
 */
#pragma once
// The robot level with one parked car ahead of the robot: its enter zone
// round the robot's start, its leave zone, its door trigger (hidden) and the
// spot beside the door; the Enter and Exit buttons, the car camera and the
// button operations' object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/vehicle/VehicleAudio.h"
#include "engine/vehicle/VehicleController.h"
#include "missions/thegoal_qx08.h"
#include "player/Controlshorizontal.h"
#include "player/Controlsvertical.h"
#include "player/Entercar.h"
#include "player/ExitCarController.h"
#include "player/HideEnterButton.h"
#include "player/NavTarget.h"
#include "player/PlayerPosition_car.h"
#include "player/PlayerPosition_qx08.h"
#include "player/ShowEnterButton.h"
#include "player/ShowEnterCar2button.h"
#include "tests/player/RobotLevel.h"


// Names of what entered the door trigger.
struct DoorLog : eng::Component {
  ENG_COMPONENT(DoorLog)
  std::vector<std::string> entered;
  // Keeps one name per entry, in order, so a second entry by the same object shows as a repeat.
  void OnTriggerEnter(eng::Collider& other) override { entered.push_back(other.gameObject().name()); }
};

struct CarLevel : RobotLevel {
  eng::GameObject* car = nullptr;
  eng::GameObject* enterZone = nullptr;
  eng::GameObject* leaveZone = nullptr;
  eng::GameObject* door = nullptr;
  eng::GameObject* enterButton = nullptr;
  eng::GameObject* exitButton = nullptr;
  eng::GameObject* carCam = nullptr;
  Entercar* entry = nullptr;

  // The robot level comes first because robot, control and the named panels are used below. A
  // fixture that overrides this has to call it before touching the car.
  void SetUp() override {
    RobotLevel::SetUp();
    eng::World& w = world;
    eng::GameObject& canvas = Obj("Canvas");
    enterButton = &w.CreateObject("Btn_EnterCar", &canvas.transform());
    exitButton = &w.CreateObject("Btn_ExitCar", &canvas.transform());
    enterButton->SetActive(false);
    exitButton->SetActive(false);
    carCam = &w.CreateObject("CarCamera");
    carCam->SetActive(false);

    car = &w.CreateObject("Car1");
    car->transform().setPosition({0.0f, 0.55f, 8.0f});
    car->AddComponent<eng::Rigidbody>()->setMass(1000.0f);
    car->AddComponent<eng::BoxCollider>()->setSize({2.0f, 1.0f, 4.0f});
    car->AddComponent<eng::VehicleController>();
    car->AddComponent<eng::VehicleAudio>();
    // This pin and the next tie the same robot to the same car; both start off so that the robot
    // can walk.
    auto* pinCar = car->AddComponent<PlayerPosition_car>();
    pinCar->Car = car;
    pinCar->RobotPos = robot.player;
    pinCar->setEnabled(false);
    auto* pin = car->AddComponent<PlayerPosition_qx08>();
    pin->Car = car;
    pin->RobotPos = robot.player;
    pin->setEnabled(false);
    car->AddComponent<ExitCarController>()->Exitcarbutton = exitButton;
    car->GetComponent<ExitCarController>()->setEnabled(false);

    door = &Box(w, "Car1Door", {-2.0f, 1.0f, 8.0f}, {1.0f, 2.0f, 2.0f}, true);
    door->AddComponent<DoorLog>();
    door->SetActive(false);
    // At the door trigger's own centre, so a robot that reaches the spot has entered the trigger.
    eng::GameObject& spot = w.CreateObject("Car1DoorSpot");
    spot.transform().setPosition({-2.0f, 1.0f, 8.0f});

    // The same centre as the enter zone but wider, 16 by 20 against 10 by 14, so a robot just
    // outside the enter zone is still inside this one.
    leaveZone = &Box(w, "Car1Leave", {0.0f, 1.0f, 4.0f}, {16.0f, 4.0f, 20.0f}, true);
    auto* hide = leaveZone->AddComponent<HideEnterButton>();
    leaveZone->SetActive(false);
    enterZone = &Box(w, "Car1Enter", {0.0f, 1.0f, 4.0f}, {10.0f, 4.0f, 14.0f}, true);
    auto* show = enterZone->AddComponent<ShowEnterButton>();
    show->Entercarbutton = enterButton;
    show->targetdoor = door;
    show->HideButtoncollider = leaveZone;
    show->targetdoorT = &spot.transform();
    // Filled in only now because the two zones refer to each other, and the enter zone did not
    // exist when hide was added.
    hide->Entercarbutton = enterButton;
    hide->Exitcarbutton = exitButton;
    hide->Showenterbuttoncollider = enterZone;
    hide->Car = car;

    entry = w.CreateObject("GameManager").AddComponent<Entercar>();
    entry->RobotPanel = &Obj("Robotpanel");
    entry->CarPanel = robot.carPanel;
    entry->MainCam = carCam;
    entry->Robot = control->Robot;
    entry->charshadow = robot.player;
    entry->EnterCarButton = enterButton;
    entry->ExitcarButton = exitButton;
  }

  // What taking an empty car leaves behind.
  void Board() {
    control->Robot->SetActive(false);
    Obj("Robotpanel").SetActive(false);
    // Frozen and without its capsule, the robot can be carried inside the car's box without the
    // two bodies pushing each other apart.
    Body().setConstraints(eng::kFreezeAll);
    robot.player->GetComponent<eng::CapsuleCollider>()->setEnabled(false);
    car->GetComponent<PlayerPosition_car>()->setEnabled(true);
    car->GetComponent<ExitCarController>()->setEnabled(true);
    carCam->SetActive(true);
    robot.carPanel->SetActive(true);
    enterButton->SetActive(false);
    exitButton->SetActive(true);
    NavTarget::CarName = car->name();
    NavTarget::TargetName = door->name();
    NavTarget::Car = car;
  }
  eng::Rigidbody& CarBody() { return *car->GetComponent<eng::Rigidbody>(); }
};

