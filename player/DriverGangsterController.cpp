/*
 * Turns a robot collision into a fight on the driver's own object: the animator starts the clip,
 * then the goal follower is switched off.
 */
#include "player/DriverGangsterController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collision.h"
#include "missions/thegoal_qx08.h"
#include "player/RobotZone.h"

ENG_NO_OPERATIONS(DriverGangsterController, eng::Component)

void DriverGangsterController::OnCollisionEnter(const eng::Collision& c) {
  if (!IsRobotCollision(c) || name() != "Driver1_Fighter") return;
  eng::Require(GetComponent<eng::Animator>(), "no animator").Play("fist_fight_A");
  // The follower must sit on this same object; nothing in this class switches it on again.
  eng::Require(GetComponent<thegoal_qx08>(), "no goal follower").setEnabled(false);
}
