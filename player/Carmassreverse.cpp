/*
 * The level passes from the drop to its start dialog in two stages: entry sets up the landing
 * view, and DelayStart takes it down after its wait. Both stages need the Parachutecamrotator on
 * this object and aim the camera through AimVehicleCamera. The entering collider is not filtered
 * by tag or name.
 */
#include "player/Carmassreverse.h"

#include "engine/core/MissingReference.h"
#include "engine/physics/Rigidbody.h"
#include "player/CarDrop.h"
#include "player/Parachutecamrotator.h"
#include "shell/Start_Run.h"

const eng::ClassInfo& Carmassreverse::StaticClass() {
  static const eng::ClassInfo info("Carmassreverse", {eng::Op("DelayStart", &Carmassreverse::DelayStart)},
                                   &eng::Component::StaticClass());
  return info;
}

void Carmassreverse::OnTriggerEnter(eng::Collider& other) {
  if (eng::GameObject* g = Grandparent(other))
    if (auto* intro = g->GetComponent<Start_Run>()) intro->setEnabled(false);
  auto& body = eng::Require(car1->GetComponent<eng::Rigidbody>(), "car1 has no rigid body");
  body.setConstraints(eng::kConstraintsNone);
  body.setMass(1200.0f);
  // This body is looked up from the entering collider, separately from car1, and need not be the
  // same one. A collider without a body is accepted.
  if (auto* own = other.gameObject().GetComponentInParent<eng::Rigidbody>()) own->setVelocity({});
  AimVehicleCamera(&Rotatecam->transform());
  StartCoroutine(DelayStart());
  eng::Require(GetComponent<Parachutecamrotator>(), "no camera rotator").setEnabled(true);
}

eng::Routine Carmassreverse::DelayStart() {
  co_await eng::Wait(12.0);
  eng::Require(GetComponent<Parachutecamrotator>(), "no camera rotator").setEnabled(false);
  Parachute1->SetActive(false);
  AimVehicleCamera(nullptr);
  Startdialog->SetActive(true);
}
