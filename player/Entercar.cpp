/*
 * Handles both ends of a ride for the on-screen buttons. EnterCar only starts the player's run
 * towards the door; the ride itself is set up elsewhere, in DriverReact2, which leaves the car's
 * reference and names in NavTarget. ExitCar reads them to find the car, releases it, and restores
 * the robot, then leaves the last body constraint to a short coroutine.
 */
#include "player/Entercar.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/thegoal_qx08.h"
#include "player/CharshadowRotation.h"
#include "player/Controlshorizontal.h"
#include "player/Controlsvertical.h"
#include "player/ExitCarController.h"
#include "player/NavTarget.h"
#include "player/PlayerPosition_car.h"
#include "player/PlayerPosition_qx08.h"
#include "player/ThirdPersonPlayerControl.h"

const eng::ClassInfo& Entercar::StaticClass() {
  static const eng::ClassInfo info("Entercar",
                                   {
                                       eng::Op("EnterCar", &Entercar::EnterCar),
                                       eng::Op("ExitCar", &Entercar::ExitCar),
                                       eng::Op("Entercar2", &Entercar::Entercar2),
                                       eng::Op("RobotFreezRotation", &Entercar::RobotFreezRotation),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {

// Skips a missing component, so one exit path serves cars and robots that carry only some of them.
template <class T>
void Disable(eng::GameObject& o) {
  if (T* c = o.GetComponent<T>()) c->setEnabled(false);
}

// Clears each control component as well as the two shared values, so both axes read zero even when
// the scene holds no such component.
void ClearDriving() {
  eng::World& w = eng::World::Get();
  for (auto* c : w.FindObjectsOfType<Controlshorizontal>()) c->Clear();
  for (auto* c : w.FindObjectsOfType<Controlsvertical>()) c->Clear();
  Controlshorizontal::SteeringEular = 0.0f;
  Controlsvertical::SteeringEular = 0.0f;
}

}  // namespace

void Entercar::EnterCar() {
  eng::GameObject& player = eng::Require(eng::GameObject::FindWithTag("Player"), "no object tagged Player");
  eng::Require(player.GetComponent<ThirdPersonPlayerControl>(), "the player has no controller").moveForward_Down();
  eng::Require(player.GetComponent<thegoal_qx08>(), "the player has no goal follower").setEnabled(true);
  eng::Require(player.GetComponent<eng::NavAgent>(), "the player has no navigation agent").setEnabled(true);
  // TargetDoor must have been set before this runs, because it is used without a test.
  NavTarget::TargetDoor.get()->SetActive(true);
}

void Entercar::ExitCar() {
  eng::Log::Write("car name" + NavTarget::CarName.get());
  eng::Log::Write("Target name" + NavTarget::TargetName.get());
  eng::Log::Write("driver name=" + NavTarget::Drivername.get());
  EnterCarButton->SetActive(true);
  ExitcarButton->SetActive(false);
  // The outer get reads the shared value and the inner one the object it refers to. The name
  // search is used only when that reference is empty, and with no car at all the robot is still
  // restored.
  eng::GameObject* car = NavTarget::Car.get().get();
  if (!car) car = eng::GameObject::Find(NavTarget::CarName.get());
  if (car) {
    Disable<PlayerPosition_qx08>(*car);
    Disable<PlayerPosition_car>(*car);
    Disable<ExitCarController>(*car);
  }
  ClearDriving();
  RobotPanel->SetActive(true);
  Robot->SetActive(true);
  Disable<CharshadowRotation>(*charshadow);
  eng::GameObject& robot = *Robot;
  if (auto* body = robot.GetComponentInParent<eng::Rigidbody>()) {
    // Lifts the full freeze set by DriverReact2::takeCar, which would otherwise keep the robot
    // pinned. All constraints stay off until RobotFreezRotation runs.
    body->setConstraints(eng::kConstraintsNone);
    body->setUseGravity(true);
  }
  if (auto* capsule = robot.GetComponentInParent<eng::CapsuleCollider>()) capsule->setEnabled(true);
  charshadow->transform().setLocalPosition({-5.2f, 1.94f, -7.8f});
  Disable<thegoal_qx08>(*charshadow);
  Disable<eng::NavAgent>(*charshadow);
  MainCam->SetActive(false);
  CarPanel->SetActive(false);
  StartCoroutine(RobotFreezRotation());
}

eng::Routine Entercar::RobotFreezRotation() {
  co_await eng::Wait(0.1);
  // Only rotation is frozen, so the robot can move but not tip over.
  if (auto* body = Robot->GetComponentInParent<eng::Rigidbody>()) body->setConstraints(eng::kFreezeRotation);
}
