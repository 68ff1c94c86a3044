/*
 * Interrupts a civilian's walk when the player bumps into him and resumes it when the player
 * leaves the area around him. The two components work as a pair: the bump switches the follower
 * off and the exit trigger on, and the exit undoes both. They also share the animator's "Ignore"
 * flag, which is cleared by whichever comes first, the timed turn or the exit.
 */
#include "missions/Civiliancontroller.h"

#include "combat/EnemySwitches.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "missions/CharterScript.h"

const eng::ClassInfo& Civiliancontroller::StaticClass() {
  static const eng::ClassInfo info("Civiliancontroller", {eng::Op("turnAside", &Civiliancontroller::turnAside)},
                                   &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(Walkactive, eng::Component)

void Civiliancontroller::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("Player")) return;
  // The follower keeps its waypoint counter while off, so he later heads for the same waypoint.
  SwitchComponent<CharterScript>(&gameObject(), false);
  anim = SetAnimBool(&gameObject(), "Ignore", true);
  SwitchObject(walkactive.get(), true);
  StartCoroutine(turnAside());
}

eng::Routine Civiliancontroller::turnAside() {
  co_await eng::Wait(kTurnAfter);
  transform().setRotation(eng::Quaternion::Euler(0.0f, 270.0f, 0.0f));
  // Runs once, not per frame: a frame time of 0.02 s gives a step of 0.1 units along the already
  // turned X axis.
  transform().Translate(eng::Vector3::right() * (5.0f * eng::Time::deltaTime()), eng::Space::Self);
  anim = SetAnimBool(&gameObject(), "Ignore", false);
}

void Walkactive::OnTriggerExit(eng::Collider& other) {
  if (!other.CompareTag("Player") && !other.CompareTag("char_shadow_child")) return;
  eng::GameObject& self = gameObject();
  if (auto* walk = self.GetComponentInParent<CharterScript>()) walk->setEnabled(true);
  if (auto* civilian = self.GetComponentInParent<Civiliancontroller>()) {
    // Without this a pending `turnAside` would still turn him to yaw 270 after he has resumed
    // walking.
    civilian->StopAllCoroutines();
    anim = SetAnimBool(&civilian->gameObject(), "Ignore", false);
  }
  self.SetActive(false);
}
