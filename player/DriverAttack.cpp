/*
 * Reacts to a robot collision by showing the punch object and starting the fight clip on another
 * object's animator.
 */
#include "player/DriverAttack.h"

#include "engine/anim/Animator.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collision.h"
#include "player/RobotZone.h"

ENG_NO_OPERATIONS(DriverAttack, eng::Component)

void DriverAttack::OnCollisionEnter(const eng::Collision& c) {
  // Both tests come before any change, and the name must match exactly.
  if (!IsRobotCollision(c) || name() != "Driver1_Fighter") return;
  punch->SetActive(true);
  eng::Require(cacarter2->GetComponent<eng::Animator>(), "no animator").Play("fist_fight_A");
}
