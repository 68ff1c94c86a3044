/*
 * Turns a level's parked car into one that falls under a parachute onto its old resting place,
 * where a landing volume holds the components wired to the car, parachute, camera target and
 * dialog. It changes the existing car's position, mass and constraints.
 */
#include "scenes/IntroDrop.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "player/Carmassreverse.h"
#include "player/Parachutecamrotator.h"
#include "scenes/CityStreets.h"

namespace scenes {

IntroDrop BuildIntroDrop(eng::World& w, float height) {
  IntroDrop d;
  eng::GameObject* car = w.Find("PlayerCar");
  eng::GameObject* canvas = w.Find("Canvas");
  // A car without a rigid body counts as missing, and nothing has been changed by then.
  auto* body = car ? car->GetComponent<eng::Rigidbody>() : nullptr;
  if (!body || !canvas) return d;
  d.car = car;
  // Read before the lift, because the landing volume is placed by it: from a rest height of 0 the
  // car starts at 30 by default, and the volume spans 0 to 2.
  const eng::Vector3 rest = car->transform().position();
  car->transform().setPosition(rest + eng::Vector3(0.0f, height, 0.0f));
  body->setMass(8.0f);
  body->setConstraints(eng::kFreezeRotation);
  d.parachute = &w.CreateObject("Parachute1", &car->transform());
  d.parachute->transform().setLocalPosition({0.0f, 3.0f, 0.0f});

  d.landing = &BuildTriggerBox(w, "CarLanding", rest + eng::Vector3(0.0f, 1.0f, 0.0f), {8.0f, 2.0f, 8.0f});
  eng::GameObject& target = w.CreateObject("Rotatecam", &d.landing->transform());
  // Local to the volume, whose centre is 1 up, so the target is 6 above the resting point.
  target.transform().setLocalPosition({0.0f, 5.0f, -12.0f});
  d.startDialog = &w.CreateObject("DropStartDialog", &canvas->transform());
  d.startDialog->SetActive(false);
  d.landing->AddComponent<Parachutecamrotator>()->setEnabled(false);
  auto* land = d.landing->AddComponent<Carmassreverse>();
  land->car1 = car;
  land->Parachute1 = d.parachute;
  land->Rotatecam = &target;
  land->Startdialog = d.startDialog;
  return d;
}

}  // namespace scenes
