/*
 * Throws the runner off the train's end with one downward push, then ends its climb a moment
 * later. The push comes from the trigger entry and the rest from a routine started by name, so
 * that name must stay registered in StaticClass.
 */
#include "modes/EndTrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "modes/RobotUP.h"

using eng::GameObject;
using eng::Require;

namespace {
constexpr float kDropSpeed = 12.0f;
constexpr double kDropClimbStop = 0.4;
constexpr float kClimbSpeed = 20.0f;

GameObject& runnerBody() { return Require(GameObject::FindWithTag("Player"), "no runner body"); }
}  // namespace

const eng::ClassInfo& EndTrain::StaticClass() {
  static const eng::ClassInfo info("EndTrain", {eng::Op("downoff", &EndTrain::downoff)},
                                   &eng::Component::StaticClass());
  return info;
}

void EndTrain::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  // For an upright trigger, a velocity of (0, 0, 10) becomes (0, -12, 10).
  Require(runnerBody().GetComponent<eng::Rigidbody>(), "the runner body has no rigid body")
      .AddForce(transform().up() * -kDropSpeed, eng::ForceMode::VelocityChange);
  StartCoroutine("downoff");
}

eng::Routine EndTrain::downoff() {
  co_await eng::Wait(kDropClimbStop);
  RobotUP& climb = Require(runnerBody().GetComponent<RobotUP>(), "the runner body has no climb mover");
  // Overlapping runs of this routine end in the same state, because both values are set outright.
  climb.setEnabled(false);
  climb.speed = kClimbSpeed;
}
