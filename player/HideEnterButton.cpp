/*
 * Resets a parked car's buttons and zones once the robot walks away, and ignores other colliders.
 */
#include "player/HideEnterButton.h"

#include "engine/core/MissingReference.h"
#include "engine/vehicle/VehicleAudio.h"
#include "engine/vehicle/VehicleController.h"
#include "player/RobotZone.h"

ENG_NO_OPERATIONS(HideEnterButton, eng::Component)

void HideEnterButton::OnTriggerExit(eng::Collider& other) {
  if (!IsRobotCollider(other)) return;
  Entercarbutton->SetActive(false);
  Exitcarbutton->SetActive(false);
  Showenterbuttoncollider->SetActive(true);
  eng::Require(Car->GetComponent<eng::VehicleController>(), "the car has no vehicle controller").setEnabled(false);
  eng::Require(Car->GetComponent<eng::VehicleAudio>(), "the car has no vehicle audio").setEnabled(false);
  // Comes last, after the enter zone is active, so the two zones hand over to each other and this
  // one waits until something reactivates it.
  gameObject().SetActive(false);
}
