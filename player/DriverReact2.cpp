/*
 * Runs a car's take-over as a chain of timed coroutines started from one trigger entry.
 * OnTriggerEnter picks a Kind from the object's name; a car with a driver goes through standUp,
 * which forks into Drivecar and one attack step, and the attack step then starts the hiding step.
 * An empty car goes straight to DriveEmptycar. Both drive steps share takeCar and publish the ride
 * in NavTarget, where Entercar::ExitCar reads it. The running_ flag keeps sequences from
 * overlapping and is cleared only in OnDisable.
 */
#include "player/DriverReact2.h"

#include "combat/Mover.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleAudio.h"
#include "engine/vehicle/VehicleCamera.h"
#include "engine/vehicle/VehicleController.h"
#include "missions/thegoal_qx08.h"
#include "player/CharshadowRotation.h"
#include "player/ExitCarController.h"
#include "player/NavTarget.h"
#include "player/PlayerPosition_car.h"
#include "player/PlayerPosition_qx08.h"
#include "player/RobotZone.h"
#include "player/SmoothFollow.h"
#include "player/ThirdPersonPlayerControl.h"
#include "player/Vechiclemmobileinputs.h"
#include "player/VehicleManager.h"

const eng::ClassInfo& DriverReact2::StaticClass() {
  static const eng::ClassInfo info("DriverReact2",
                                   {
                                       eng::Op("standupdriver", &DriverReact2::standupdriver),
                                       eng::Op("standupdriver_fighter", &DriverReact2::standupdriver_fighter),
                                       eng::Op("standupdriver_Axeman", &DriverReact2::standupdriver_Axeman),
                                       eng::Op("startfire", &DriverReact2::startfire),
                                       eng::Op("startFight", &DriverReact2::startFight),
                                       eng::Op("startfight_axeman", &DriverReact2::startfight_axeman),
                                       eng::Op("Thisgameobjectfalse", &DriverReact2::Thisgameobjectfalse),
                                       eng::Op("Drivecar", &DriverReact2::Drivecar),
                                       eng::Op("DriveEmptycar", &DriverReact2::DriveEmptycar),
                                       eng::Op("usegaravitynull", &DriverReact2::usegaravitynull),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {

// For components the flow cannot do without; optional ones are fetched with GetComponent and
// tested instead, as in takeCar.
template <class T>
T& Need(eng::GameObject& o, const char* what) {
  return eng::Require(o.GetComponent<T>(), what);
}

template <class T>
void Switch(eng::GameObject& o, bool on) {
  Need<T>(o, "a component the car flow switches is missing").setEnabled(on);
}

eng::GameObject& Player() { return eng::Require(eng::GameObject::FindWithTag("Player"), "no object tagged Player"); }

VehicleManager& Manager() {
  eng::GameObject& vm = eng::Require(eng::GameObject::FindWithTag("VManager"), "no object tagged VManager");
  return Need<VehicleManager>(vm, "no vehicle manager");
}

// Replaces only the first entry: a list of three keeps its second and third, and an empty list
// grows to length one.
template <class T, class V>
void PutSlot0(std::vector<T>& list, V value) {
  if (list.empty())
    list.emplace_back(value);
  else
    list[0] = value;
}

}  // namespace

// The match is exact, so renaming the scene object changes the sequence: "Car1_Stickman_target"
// gives Axe, while "Car1_fire_target2" would give None.
DriverReact2::Kind DriverReact2::kind() const {
  const std::string& n = name();
  if (n == "Car1_fire_target") return Kind::Gun;
  if (n == "Car1_fight_target") return Kind::Fist;
  if (n == "Car1_Axeman_target" || n == "Car1_Stickman_target") return Kind::Axe;
  if (n == "Car1_Empty_target") return Kind::Empty;
  return Kind::None;
}

void DriverReact2::OnTriggerEnter(eng::Collider& other) {
  if (!IsRobotCollider(other)) return;
  eng::GameObject& player = Player();
  Need<ThirdPersonPlayerControl>(player, "the player has no controller").moveForward_Up();
  Switch<thegoal_qx08>(player, false);
  Switch<eng::NavAgent>(player, false);
  eng::Log::Write("Player Trigger");
  const Kind k = kind();
  // This is the only test of running_; the later steps do not look at it. The flag is set before a
  // coroutine starts, so a second entry cannot launch another chain on the same driver and car.
  if (k == Kind::None || running_) return;
  running_ = true;
  if (k == Kind::Empty) {
    StartCoroutine(DriveEmptycar());
    return;
  }
  if (k == Kind::Axe) Axe->SetActive(true);
  driver1->SetActive(true);
  auto& body = Need<eng::Rigidbody>(*driver1, "the driver has no rigid body");
  body.setUseGravity(true);
  // Gravity is already on, so the freeze holds the driver in place while the clip plays. The
  // attack step lifts it.
  body.setConstraints(eng::kFreezeAll);
  HitMapicon->SetActive(true);
  Need<eng::Animator>(*driver1, "the driver has no animator").Play("pulled_from_seat_Mirrored");
  if (k == Kind::Gun)
    StartCoroutine(standupdriver());
  else if (k == Kind::Fist)
    StartCoroutine(standupdriver_fighter());
  else
    StartCoroutine(standupdriver_Axeman());
}

eng::Routine DriverReact2::standupdriver() { return standUp(2.0, Kind::Gun); }
eng::Routine DriverReact2::standupdriver_fighter() { return standUp(2.5, Kind::Fist); }
eng::Routine DriverReact2::standupdriver_Axeman() { return standUp(2.5, Kind::Axe); }

// Waits add up from the entry: a gun driver stands at 2 s, attacks at 2 + 3 = 5 s, the car is
// taken at 2 + 4 = 6 s and the trigger hides at 5 + 4 = 9 s. With a wait of 2.5 s each moment
// comes half a second later.
eng::Routine DriverReact2::standUp(double wait, Kind k) {
  co_await eng::Wait(wait);
  Switch<eng::BoxCollider>(*playercar, true);
  // The seated and standing figures are separate objects, so one is swapped for the other before
  // "stand_up" plays.
  cracter1->SetActive(false);
  Switch<eng::Animator>(*driver1, false);
  cracter2->SetActive(true);
  auto& anim = Need<eng::Animator>(*cracter2, "the standing driver has no animator");
  anim.setEnabled(true);
  anim.Play("stand_up");
  // Started together with the attack step so that both waits count from the same moment. Drivecar
  // resumes 3 s before the trigger hides; a shorter hide delay could drop it.
  StartCoroutine(Drivecar());
  if (k == Kind::Gun)
    StartCoroutine(startfire());
  else if (k == Kind::Fist)
    StartCoroutine(startFight());
  else
    StartCoroutine(startfight_axeman());
}

eng::Routine DriverReact2::startfire() {
  co_await eng::Wait(3.0);
  // The gun driver gets its capsule here; for the other kinds Drivecar switches it on a second
  // later.
  Switch<eng::CapsuleCollider>(*driver1, true);
  Switch<lookatplayer>(*driver1, true);
  Switch<Mover>(*shotspawn, true);
  Switch<thegoal_qx08>(*driver1, true);
  Need<eng::Rigidbody>(*driver1, "the driver has no rigid body").setConstraints(eng::kConstraintsNone);
  StartCoroutine(Thisgameobjectfalse());
}

eng::Routine DriverReact2::startFight() {
  co_await eng::Wait(3.0);
  Switch<lookatplayer>(*driver1, true);
  Switch<thegoal_qx08>(*driver1, true);
  // Of the three attack steps, only this one switches on the driver's navigation agent.
  Switch<eng::NavAgent>(*driver1, true);
  Need<eng::Rigidbody>(*driver1, "the driver has no rigid body").setConstraints(eng::kConstraintsNone);
  StartCoroutine(Thisgameobjectfalse());
}

eng::Routine DriverReact2::startfight_axeman() {
  co_await eng::Wait(3.0);
  // The axe itself has been visible since the entry, but this class does not activate its collider
  // object until now.
  Axecollider->SetActive(true);
  Axe->SetActive(true);
  Switch<lookatplayer>(*driver1, true);
  Switch<thegoal_qx08>(*driver1, true);
  Need<eng::Rigidbody>(*driver1, "the driver has no rigid body").setConstraints(eng::kConstraintsNone);
  StartCoroutine(Thisgameobjectfalse());
}

eng::Routine DriverReact2::Thisgameobjectfalse() {
  co_await eng::Wait(4.0);
  gameObject().SetActive(false);
}

eng::Routine DriverReact2::Drivecar() {
  co_await eng::Wait(4.0);
  NavTarget::CarName = Car2->name();
  // This is the trigger's own name, such as "Car1_fire_target", not the car's. CarName is the one
  // ExitCar can search by.
  NavTarget::TargetName = name();
  NavTarget::Drivername = driver1->name();
  NavTarget::Car = Car2;
  Switch<eng::CapsuleCollider>(*driver1, true);
  Switch<CharshadowRotation>(*charshadow, true);
  Switch<PlayerPosition_qx08>(*Car2, false);
  Switch<PlayerPosition_car>(*Car2, true);
  takeCar();
  // The attack step switched the follower on about a second earlier; from here on it heads for the
  // car.
  Need<thegoal_qx08>(*driver1, "the driver has no goal follower").goal = Car;
  Need<eng::Rigidbody>(*driver1, "the driver has no rigid body").setConstraints(eng::kConstraintsNone);
  Need<lookatplayer>(*driver1, "the driver has no look-at").target = CarShotCenter;
  CarPanel->SetActive(true);
  EneterButton->SetActive(false);
  ExitButton->SetActive(true);
}

eng::Routine DriverReact2::DriveEmptycar() {
  co_await eng::Wait(2.0);
  NavTarget::CarName = Car2->name();
  NavTarget::TargetName = name();
  NavTarget::Car = Car2;
  Switch<CharshadowRotation>(*charshadow, true);
  charshadow->transform().setRotation(eng::Quaternion::identity());
  Switch<PlayerPosition_qx08>(*Car2, false);
  Switch<PlayerPosition_car>(*Car2, true);
  // Only the empty-car ride switches on the speed rule for the Exit button; Drivecar leaves it
  // alone.
  Switch<ExitCarController>(*Car2, true);
  takeCar();
  CarPanel->SetActive(true);
  EneterButton->SetActive(false);
  ExitButton->SetActive(true);
  gameObject().SetActive(false);
}

// Expects Car, Car2 and the camera references to be set. Entercar::ExitCar later reverses the
// freeze and the capsule switch on the body it finds from Robot upwards.
void DriverReact2::takeCar() {
  eng::GameObject& player = Player();
  // Without its capsule the body would have nothing to rest on, so it is frozen before the capsule
  // goes off.
  Need<eng::Rigidbody>(player, "the player has no rigid body").setConstraints(eng::kFreezeAll);
  StartCoroutine(usegaravitynull());
  Switch<eng::CapsuleCollider>(player, false);
  Robot->SetActive(false);
  Robotpanel->SetActive(false);
  MainCAm->SetActive(true);
  Need<eng::VehicleCamera>(*MainCAm, "the car camera has no vehicle camera").target = car_COM;
  Need<SmoothFollow>(*MainCAm, "the car camera has no follow").target = Car;
  // The controller put in the list comes from Car's object, while the one switched on below is on
  // Car2, so the two references must be set to agree.
  eng::VehicleController& controller = Need<eng::VehicleController>(Car->gameObject(), "the car has no controller");
  PutSlot0(Manager().vehicles, &controller);
  PutSlot0(Manager().ourvehicles, Car2.get());
  Need<eng::Rigidbody>(*Car2, "the car has no rigid body").setConstraints(eng::kConstraintsNone);
  Switch<eng::VehicleController>(*Car2, true);
  Switch<eng::VehicleAudio>(*Car2, true);
  // Touch input is optional. Its target is assigned before it is enabled, so it never starts with
  // the previous controller.
  if (auto* own = Car2->GetComponent<Vechiclemmobileinputs>()) {
    own->target = &controller;
    own->setEnabled(true);
  }
}

eng::Routine DriverReact2::usegaravitynull() {
  co_await eng::NextFrame();
  eng::Log::Write("garvity null");
  Need<eng::Rigidbody>(Player(), "the player has no rigid body").setUseGravity(false);
}
