/*
 * Ends the chase in one of two ways: a collision on the robbery car leads to the success dialog,
 * and leaving the chase area's trigger leads to the failed one after a delay. Both paths request
 * the interstitial, hide the panel and finish through RobotEnding.
 */
#include "missions/RobbaryChase.h"

#include "combat/EnemySwitches.h"
#include "engine/physics/Collider.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleAudio.h"
#include "engine/vehicle/VehicleController.h"
#include "missions/CharterScript.h"
#include "missions/RobotEnding.h"
#include "shell/GameDialogs_qx08.h"

ENG_NO_OPERATIONS(Robbarycar, eng::Component)
const eng::ClassInfo& RobbaryCarOverRange::StaticClass() {
  static const eng::ClassInfo info("RobbaryCarOverRange", {eng::Op("GameEned", &RobbaryCarOverRange::GameEned)},
                                   &eng::Component::StaticClass());
  return info;
}

void Robbarycar::OnCollisionEnter(const eng::Collision& collision) {
  if (caught_ || (collision.name() != "RobbaryCar_Player" && collision.name() != "CarEmty")) return;
  // Set before the other steps, so another contact cannot start the ending again, even if one of
  // them throws.
  caught_ = true;
  ShowEndInterstitial();
  eng::GameObject* self = &gameObject();
  SwitchComponent<CharterScript>(self, false);
  SwitchComponent<eng::VehicleController>(self, false);
  SwitchComponent<eng::VehicleAudio>(self, false);
  // Require throws when a body is missing; the components above are then already off, but the
  // panel, icon and dialog steps do not run.
  eng::Require(GetComponent<eng::Rigidbody>()).setVelocity({});
  eng::Require(collision.rigidbody).setVelocity({});
  carPanel->SetActive(false);
  eng::Destroy(&eng::Require(mapicon.get()), 2.0);
  RobotEnding(*MainCam, &GameDialogs_qx08::Dia_Success, false);
}

void RobbaryCarOverRange::OnTriggerExit(eng::Collider& other) {
  if (other.name() == "RobbaryCar_Player" || other.name() == "CarEmty" || other.name() == "Player")
    StartCoroutine(GameEned());
}

eng::Routine RobbaryCarOverRange::GameEned() {
  // The routine suspends here, so the trigger callback returns at once.
  co_await eng::Wait(3.0);
  ShowEndInterstitial();
  carpanel->SetActive(false);
  RobotEnding(*MainCam, &GameDialogs_qx08::Dia_Failed, false);
}
