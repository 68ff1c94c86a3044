/*
 * Only hides the button; leaving the zone does not bring it back.
 */
#include "player/ShowEnterCar2button.h"

#include "player/RobotZone.h"

ENG_NO_OPERATIONS(ShowEnterCar2button, eng::Component)

void ShowEnterCar2button::OnTriggerEnter(eng::Collider& other) {
  if (IsRobotCollider(other)) enterCarButton->SetActive(false);
}
