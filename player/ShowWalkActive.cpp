/*
 * Acts on leaving only; entering the zone changes nothing.
 */
#include "player/ShowWalkActive.h"

#include "player/RobotZone.h"

ENG_NO_OPERATIONS(ShowWalkActive, eng::Component)

void ShowWalkActive::OnTriggerExit(eng::Collider& other) {
  if (IsRobotCollider(other)) WalkActive->SetActive(true);
}
