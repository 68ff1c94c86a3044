/*
 * Only switches the door on; leaving the zone does not hide it.
 */
#include "player/ShowPlayerTargetDoor.h"

#include "player/RobotZone.h"

ENG_NO_OPERATIONS(ShowPlayerTargetDoor, eng::Component)

void ShowPlayerTargetDoor::OnTriggerEnter(eng::Collider& other) {
  if (IsRobotCollider(other)) targetdoor->SetActive(true);
}
