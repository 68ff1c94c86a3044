/*
 * Chains waypoints by overwriting the follower's goal on entry, so each waypoint needs only its
 * successor.
 */
#include "modes/GoalTargetCon.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "missions/thegoal_qx08.h"

ENG_NO_OPERATIONS(GoalTargetCon, eng::Component)

void GoalTargetCon::OnTriggerEnter(eng::Collider& other) {
  if (auto* follower = other.gameObject().GetComponent<thegoal_qx08>()) follower->goal = nxttarget;
}
