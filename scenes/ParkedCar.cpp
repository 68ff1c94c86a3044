#include "scenes/ParkedCar.h"

#include <string>

#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleAudio.h"
#include "engine/vehicle/VehicleCamera.h"
#include "engine/vehicle/VehicleController.h"
#include "missions/thegoal_qx08.h"
#include "player/DriverGangsterController.h"
#include "player/DriverReact2.h"
#include "player/Entercar.h"
#include "player/ExitCarController.h"
#include "player/HideEnterButton.h"
#include "player/PlayerPosition_car.h"
#include "player/PlayerPosition_qx08.h"
#include "player/ShowEnterButton.h"
#include "player/SmoothFollow.h"
#include "player/ThirdPersonPlayerControl.h"
#include "player/Vechiclemmobileinputs.h"
#include "scenes/LevelScaffold.h"
#include "scenes/MissionCar.h"

namespace scenes {
namespace {

using eng::GameObject;
using eng::Vector3;

GameObject& object(eng::World& w, const std::string& name, const Vector3& at, GameObject* parent = nullptr,
                   bool shown = true) {
  GameObject& o = w.CreateObject(name, parent ? &parent->transform() : nullptr);
  o.transform().setPosition(at);
  o.SetActive(shown);
  return o;
}

GameObject& zone(eng::World& w, const std::string& name, const Vector3& at, const Vector3& size, bool shown) {
  GameObject& o = object(w, name, at, nullptr, shown);
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->setSize(size);
  box->setIsTrigger(true);
  return o;
}

GameObject& car(eng::World& w, const Vector3& at, GameObject& robot, GameObject& exitButton) {
  GameObject& c = object(w, "Car1", at);
  auto* body = c.AddComponent<eng::Rigidbody>();
  body->setMass(1000.0f);
  body->setConstraints(eng::kFreezeAll);
  c.AddComponent<eng::BoxCollider>()->setSize({2.0f, 1.0f, 4.0f});
  c.AddComponent<eng::VehicleController>()->setEnabled(false);
  c.AddComponent<eng::VehicleAudio>()->setEnabled(false);
  c.AddComponent<Vechiclemmobileinputs>()->setEnabled(false);
  auto* pinCar = c.AddComponent<PlayerPosition_car>();
  pinCar->Car = &c;
  pinCar->RobotPos = &robot;
  pinCar->setEnabled(false);
  auto* pin = c.AddComponent<PlayerPosition_qx08>();
  pin->Car = &c;
  pin->RobotPos = &robot;
  pin->setEnabled(false);
  auto* exit = c.AddComponent<ExitCarController>();
  exit->Exitcarbutton = &exitButton;
  exit->setEnabled(false);
  return c;
}

GameObject& driver(eng::World& w, const Vector3& at) {
  GameObject& d = object(w, "Driver1_Fighter", at);
  d.AddComponent<eng::Rigidbody>()->setUseGravity(false);
  auto* capsule = d.AddComponent<eng::CapsuleCollider>();
  capsule->setCenter({0.0f, 1.0f, 0.0f});
  capsule->setEnabled(false);
  d.AddComponent<eng::Animator>();
  d.AddComponent<eng::NavAgent>()->setEnabled(false);
  d.AddComponent<thegoal_qx08>()->setEnabled(false);
  d.AddComponent<lookatplayer>()->setEnabled(false);
  d.AddComponent<DriverGangsterController>();
  d.SetActive(false);
  return d;
}

}  // namespace

ParkedCar BuildParkedCar(eng::World& w, const Vector3& at) {
  ParkedCar p;
  GameObject* player = w.FindWithTag("Player");
  GameObject* canvas = w.Find("Canvas");
  GameObject* robotPanel = w.Find("Robotpanel");
  auto* control = player ? player->GetComponent<ThirdPersonPlayerControl>() : nullptr;
  GameObject* carPanel = control ? control->CarPanel.get() : nullptr;
  if (!canvas || !robotPanel || !carPanel || !control->Robot || !w.FindWithTag("VManager")) return p;

  GameObject& manager = w.CreateObject("CarButtons");
  auto* entry = manager.AddComponent<Entercar>();
  p.enterButton = &AddButton(w, "Btn_EnterCar", canvas, entry, "EnterCar");
  p.exitButton = &AddButton(w, "Btn_ExitCar", canvas, entry, "ExitCar");
  p.enterButton->SetActive(false);
  p.exitButton->SetActive(false);
  p.carCamera = &object(w, "CarCamera", at + Vector3(0.0f, 5.0f, -10.0f), nullptr, false);
  p.carCamera->AddComponent<eng::VehicleCamera>();
  p.carCamera->AddComponent<SmoothFollow>();
  AddTouchPedals(*carPanel);

  p.car = &car(w, at, *player, *p.exitButton);
  GameObject& seated = object(w, "DriverSeated", at, p.car);
  GameObject& body = object(w, "Car1Body", at, p.car);
  body.AddComponent<eng::BoxCollider>()->setEnabled(false);

  const Vector3 side = at + Vector3(2.0f, 0.45f, 0.0f);
  p.door = &zone(w, "Car1_fight_target", side, {1.0f, 2.0f, 2.0f}, false);
  GameObject& spot = object(w, "Car1DoorSpot", side);
  p.driver = &driver(w, side + Vector3(0.5f, -0.45f, 0.0f));
  GameObject& standing = object(w, "DriverStanding", side, nullptr, false);
  standing.AddComponent<eng::Animator>()->setEnabled(false);
  GameObject& icon = object(w, "DriverIcon", side, nullptr, false);

  auto* react = p.door->AddComponent<DriverReact2>();
  react->driver1 = p.driver;
  react->cracter1 = &seated;
  react->cracter2 = &standing;
  react->shotspawn = p.driver;
  react->playercar = &body;
  react->Car2 = p.car;
  react->Car = react->car_COM = react->CarShotCenter = &p.car->transform();
  react->charshadow = player;
  react->Robot = control->Robot;
  react->Robotpanel = robotPanel;
  react->CarPanel = carPanel;
  react->MainCAm = p.carCamera;
  react->HitMapicon = &icon;
  react->Axe = react->Axecollider = &icon;
  react->EneterButton = p.enterButton;
  react->ExitButton = p.exitButton;

  const Vector3 reach = at + Vector3(4.0f, 0.45f, -2.0f);
  p.leaveZone = &zone(w, "Car1Leave", reach, {24.0f, 4.0f, 24.0f}, false);
  p.enterZone = &zone(w, "Car1Enter", reach, {10.0f, 4.0f, 10.0f}, true);
  auto* show = p.enterZone->AddComponent<ShowEnterButton>();
  show->Entercarbutton = p.enterButton;
  show->targetdoor = p.door;
  show->HideButtoncollider = p.leaveZone;
  show->targetdoorT = &spot.transform();
  auto* hide = p.leaveZone->AddComponent<HideEnterButton>();
  hide->Entercarbutton = p.enterButton;
  hide->Exitcarbutton = p.exitButton;
  hide->Showenterbuttoncollider = p.enterZone;
  hide->Car = p.car;

  entry->RobotPanel = robotPanel;
  entry->CarPanel = carPanel;
  entry->MainCam = p.carCamera;
  entry->Robot = control->Robot;
  entry->charshadow = player;
  entry->EnterCarButton = p.enterButton;
  entry->ExitcarButton = p.exitButton;
  return p;
}

}  // namespace scenes
