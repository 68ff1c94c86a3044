/*
 * Prepares the entry into one parked car when the robot comes near. It records the door in
 * NavTarget and aims the goal follower before the button appears, so a press finds this car's data
 * in place.
 */
#include "player/ShowEnterButton.h"

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "missions/thegoal_qx08.h"
#include "player/NavTarget.h"
#include "player/RobotZone.h"

ENG_NO_OPERATIONS(ShowEnterButton, eng::Component)

void ShowEnterButton::OnTriggerEnter(eng::Collider& other) {
  if (!IsRobotCollider(other)) return;
  // Overwrites any earlier door, so with several cars the zone entered last wins.
  NavTarget::TargetDoor = targetdoor;
  eng::GameObject& player = eng::Require(eng::GameObject::FindWithTag("Player"), "no object tagged Player");
  eng::Require(player.GetComponent<thegoal_qx08>(), "the player has no goal follower").goal = targetdoorT;
  HideButtoncollider->SetActive(true);
  eng::Log::Write("Player Collide");
  Entercarbutton->SetActive(true);
  gameObject().SetActive(false);
}
