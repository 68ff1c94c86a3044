/*
 * Builds a parked car with its driver, door, zones, buttons and camera, and links their components
 * so that the robot can take the car. BuildParkedCar first checks that the level has what it
 * needs, then fetches or makes the parts that cars share, builds the car and driver, and last
 * fills in the references between them. The Entercar component on "CarButtons" also serves as the
 * store of the shared parts: each build writes them there and the next one reads them back. Nearly
 * everything that acts starts switched off, and the code here only wires it.
 */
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
#include "engine/physics/Physics.h"
#include "scenes/Gangsters.h"
#include "scenes/LevelScaffold.h"
#include "scenes/MissionCar.h"

namespace scenes {
namespace {

using eng::GameObject;
using eng::Vector3;

// The position is set with setPosition, not setLocalPosition, after parenting, so a child of the
// car takes the same level coordinates as the car itself. The object is hidden before it is
// returned, so callers add components to an already inactive object.
GameObject& object(eng::World& w, const std::string& name, const Vector3& at, GameObject* parent = nullptr,
                   bool shown = true) {
  GameObject& o = w.CreateObject(name, parent ? &parent->transform() : nullptr);
  o.transform().setPosition(at);
  o.SetActive(shown);
  return o;
}

// A box that reports contacts without blocking. `at` is the middle of the box, so a zone of height
// 4 at y 0.45 reaches below the ground as well as above it.
GameObject& zone(eng::World& w, const std::string& name, const Vector3& at, const Vector3& size, bool shown) {
  GameObject& o = object(w, name, at, nullptr, shown);
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->setSize(size);
  box->setIsTrigger(true);
  return o;
}

// `robot` is the object tagged "Player", not the model in control->Robot; both pins get it as
// RobotPos and this car as Car. The driving, sound, input, pin and exit components are all added
// disabled, so the car stands inert until something enables them.
GameObject& car(eng::World& w, const std::string& name, const Vector3& at, GameObject& robot,
                GameObject& exitButton) {
  GameObject& c = object(w, name, at);
  c.setLayer(kParkedCarLayer);
  auto* body = c.AddComponent<eng::Rigidbody>();
  body->setMass(1000.0f);
  // Freezes movement as well as rotation, so a push from the robot or a driver cannot shift the
  // car while it is parked.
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

// Built active and hidden only at the end, with the capsule, agent, goal and look-at components
// disabled one by one, so showing the object does not by itself turn them on.
// DriverGangsterController is the script left enabled.
GameObject& fistDriver(eng::World& w, const Vector3& at) {
  GameObject& d = object(w, "Driver1_Fighter", at);
  // With its capsule off the body has nothing to rest on, and gravity would pull it through the
  // ground.
  d.AddComponent<eng::Rigidbody>()->setUseGravity(false);
  auto* capsule = d.AddComponent<eng::CapsuleCollider>();
  // Raises the capsule by 1 so that the object's origin lies at the feet rather than at the
  // middle.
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

// The fixed names and the gangster kind for a driver. Only `door` is read for Fist and Empty:
// fistDriver names its own object, and an empty car has no driver. The names do not depend on the
// car's name, so a setup named "Car2" with a gun driver still gets the door "Car1_fire_target".
struct DriverKind {
  const char* door;
  const char* driver;
  GangsterKind gangster;
};

// The switch has no default, so a compiler can warn when a new CarDriver is not handled. Empty
// leaves the switch and takes the last return, whose gangster kind goes unused.
DriverKind kindOf(CarDriver d) {
  switch (d) {
    case CarDriver::Gun: return {"Car1_fire_target", "Driver1_Gunman", GangsterKind::Gunman};
    case CarDriver::Fist: return {"Car1_fight_target", "Driver1_Fighter", GangsterKind::Fighter};
    case CarDriver::Axe: return {"Car1_Axeman_target", "Driver1_Axeman", GangsterKind::AxeMan};
    case CarDriver::Stick: return {"Car1_Stickman_target", "Driver1_Stickman", GangsterKind::StickMan};
    case CarDriver::Empty: break;
  }
  return {"Car1_Empty_target", "", GangsterKind::Gunman};
}

// An armed driver: a gangster body of number 4, hidden with its capsule and
// agent off until the door pulls him out; his weapon shows with him.
Gangster armedDriver(eng::World& w, const ParkedCarSetup& setup, const Vector3& at, GameObject& player) {
  GangsterSetup g;
  g.kind = kindOf(setup.driver).gangster;
  g.number = 4;
  g.at = at;
  g.yaw = -90.0f;
  g.player = &player.transform();
  g.shot = setup.shot;
  g.name = kindOf(setup.driver).driver;
  Gangster d = BuildGangster(w, g);
  d.body->GetComponent<eng::CapsuleCollider>()->setEnabled(false);
  d.agent->setEnabled(false);
  // The weapon is optional in what BuildGangster returns. It is hidden on its own because
  // DriverReact2 gets a separate reference to it.
  if (d.weapon) d.weapon->SetActive(false);
  d.body->SetActive(false);
  return d;
}

// The Enter and Exit buttons, the car camera and the touch areas, once per level.
struct SharedParts {
  Entercar* entry = nullptr;
  GameObject* enterButton = nullptr;
  GameObject* exitButton = nullptr;
  GameObject* carCamera = nullptr;
};

// The first call builds the shared parts; later calls find "CarButtons" and read them back from
// its Entercar. Those references are filled at the end of BuildParkedCar, not here, so a return
// added between this call and that block would leave the next car with null parts.
SharedParts shared(eng::World& w, const Vector3& at, GameObject& canvas, GameObject& carPanel) {
  SharedParts p;
  if (GameObject* buttons = w.Find("CarButtons")) {
    p.entry = buttons->GetComponent<Entercar>();
    p.enterButton = p.entry->EnterCarButton.get();
    p.exitButton = p.entry->ExitcarButton.get();
    p.carCamera = p.entry->MainCam.get();
    return p;
  }
  p.entry = w.CreateObject("CarButtons").AddComponent<Entercar>();
  p.enterButton = &AddButton(w, "Btn_EnterCar", &canvas, p.entry, "EnterCar");
  p.exitButton = &AddButton(w, "Btn_ExitCar", &canvas, p.entry, "ExitCar");
  p.enterButton->SetActive(false);
  p.exitButton->SetActive(false);
  // Placed by the first car only: with that car at (0, 0, 0) the camera waits at (0, 5, -10),
  // behind and above it. Later cars reuse it where it is.
  p.carCamera = &object(w, "CarCamera", at + Vector3(0.0f, 5.0f, -10.0f), nullptr, false);
  p.carCamera->AddComponent<eng::VehicleCamera>();
  p.carCamera->AddComponent<SmoothFollow>();
  AddTouchPedals(carPanel);
  // The rule is set between layers, not objects, so this one call also covers the cars and drivers
  // built later.
  eng::Physics::IgnoreLayerCollision(kCarDriverLayer, kParkedCarLayer);
  return p;
}

}  // namespace

// Looks up every needed part before it creates anything, so a failed call changes nothing in the
// level and returns null pointers only. The robot must be built first, since its
// ThirdPersonPlayerControl supplies CarPanel and Robot.
ParkedCar BuildParkedCar(eng::World& w, const ParkedCarSetup& setup) {
  ParkedCar p;
  GameObject* player = w.FindWithTag("Player");
  GameObject* canvas = w.Find("Canvas");
  GameObject* robotPanel = w.Find("Robotpanel");
  auto* control = player ? player->GetComponent<ThirdPersonPlayerControl>() : nullptr;
  GameObject* carPanel = control ? control->CarPanel.get() : nullptr;
  // The order matters: carPanel can be set only when control is, so control->Robot is reached only
  // with a valid control, and a valid player follows from that.
  if (!canvas || !robotPanel || !carPanel || !control->Robot || !w.FindWithTag("VManager")) return p;

  const Vector3& at = setup.at;
  const std::string& name = setup.name;
  const SharedParts parts = shared(w, at, *canvas, *carPanel);
  Entercar* entry = parts.entry;
  p.enterButton = parts.enterButton;
  p.exitButton = parts.exitButton;
  p.carCamera = parts.carCamera;

  p.car = &car(w, name, at, *player, *p.exitButton);
  GameObject& seated = object(w, "DriverSeated", at, p.car);
  GameObject& body = object(w, name + "Body", at, p.car);
  body.setLayer(kParkedCarLayer);
  body.AddComponent<eng::BoxCollider>()->setEnabled(false);

  // The door point. For a car at (10, 0, 5) it is (12, 0.45, 5); the trigger, 1 wide, spans x 11.5
  // to 12.5, half a unit clear of the car's side at x 11.
  const Vector3 side = at + Vector3(2.0f, 0.45f, 0.0f);
  const DriverKind kind = kindOf(setup.driver);
  p.door = &zone(w, kind.door, side, {1.0f, 2.0f, 2.0f}, false);
  // An active marker at the same point as the hidden door, so ShowEnterButton has a transform to
  // aim at that is apart from the door object.
  GameObject& spot = object(w, name + "DoorSpot", side);
  GameObject& standing = object(w, "DriverStanding", side, nullptr, false);
  standing.AddComponent<eng::Animator>()->setEnabled(false);
  GameObject& icon = object(w, "DriverIcon", side, nullptr, false);

  auto* react = p.door->AddComponent<DriverReact2>();
  // Half a unit further out than the door and back down to the car's own height: (12.5, 0, 5) in
  // the example above.
  const Vector3 out = side + Vector3(0.5f, -0.45f, 0.0f);
  // The icon fills both weapon references by default, so they are not null for a driver without a
  // weapon; an armed driver's weapon replaces it below.
  react->Axe = react->Axecollider = &icon;
  if (setup.driver == CarDriver::Fist) {
    p.driver = &fistDriver(w, out);
    // The fist driver has no gun, so he is his own shotspawn. For an empty car this reference is
    // not assigned and driver1 stays null.
    react->shotspawn = p.driver;
  } else if (setup.driver != CarDriver::Empty) {
    const Gangster armed = armedDriver(w, setup, out, *player);
    p.driver = armed.body;
    react->shotspawn = armed.gun;
    if (armed.weapon) react->Axe = react->Axecollider = armed.weapon;
  }
  // Set after both branches so that fist and armed drivers alike end on this layer, whatever layer
  // their builders gave them.
  if (p.driver) p.driver->setLayer(kCarDriverLayer);
  react->driver1 = p.driver;
  react->cracter1 = &seated;
  react->cracter2 = &standing;
  react->playercar = &body;
  react->Car2 = p.car;
  react->Car = react->car_COM = react->CarShotCenter = &p.car->transform();
  react->charshadow = player;
  react->Robot = control->Robot;
  react->Robotpanel = robotPanel;
  react->CarPanel = carPanel;
  react->MainCAm = p.carCamera;
  react->HitMapicon = &icon;
  react->EneterButton = p.enterButton;
  react->ExitButton = p.exitButton;

  // Both zones share this centre. Measured from the car, the enter zone spans x -1 to 9 and z -7
  // to 3, and the leave zone x -8 to 16 and z -14 to 10. The 7 units between their edges keep a
  // robot that stands on the enter zone's border from also being on the border of the leave zone.
  const Vector3 reach = at + Vector3(4.0f, 0.45f, -2.0f);
  p.leaveZone = &zone(w, name + "Leave", reach, {24.0f, 4.0f, 24.0f}, false);
  p.enterZone = &zone(w, name + "Enter", reach, {10.0f, 4.0f, 10.0f}, true);
  auto* show = p.enterZone->AddComponent<ShowEnterButton>();
  show->Entercarbutton = p.enterButton;
  show->targetdoor = p.door;
  // The two zones hold each other, so each script can reach the opposite zone; only the enter zone
  // starts active.
  show->HideButtoncollider = p.leaveZone;
  show->targetdoorT = &spot.transform();
  auto* hide = p.leaveZone->AddComponent<HideEnterButton>();
  hide->Entercarbutton = p.enterButton;
  hide->Exitcarbutton = p.exitButton;
  hide->Showenterbuttoncollider = p.enterZone;
  hide->Car = p.car;

  // Written again for each car with the same shared objects. shared() depends on the button and
  // camera references set here when the next car is built.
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
