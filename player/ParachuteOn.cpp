/*
 * Starts a car's parachute descent and hands the view to a fixed camera until ParachuteOff ends
 * it. One table row per car ties its name to its parachute, mass and camera target.
 */
#include "player/ParachuteOn.h"

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Rigidbody.h"
#include "player/CarDrop.h"
#include "shell/GameDialogs_qx08.h"

ENG_NO_OPERATIONS(ParachuteOn, eng::Component)

void ParachuteOn::OnTriggerEnter(eng::Collider& other) {
  // Runs before the car check, so the arrows go even when the collider has no grandparent.
  for (auto* arrow : {&Arrow1, &Arrow2, &Arrow3, &Arrow4})
    if (eng::GameObject* a = arrow->get()) a->SetActive(false);
  eng::GameObject* car = Grandparent(other);
  if (!car) return;
  const std::string line = "parachute on, parent name:" + car->name();
  eng::Log::Write(line);
  struct Drop {
    const char* name;
    eng::Ref<eng::GameObject>* parachute;
    float mass;
    eng::Ref<eng::GameObject>* camera;
  };
  // "Car blue_2" picks Parachute2, mass 8 and endcamera2; a name outside the table falls through
  // and changes nothing more.
  for (Drop d : {Drop{"Car blue_1", &Parachute, 0.2f, &endcamera}, Drop{"Car blue_2", &Parachute2, 8.0f, &endcamera2},
                 Drop{"Car blue_3", &Parachute3, 8.0f, &endcamera3},
                 Drop{"Car blue_4", &Parachute4, 8.0f, &endcamera4}}) {
    if (car->name() != d.name) continue;
    // Only the 0.2 row is below 1, so "Car blue_1" logs the line twice.
    if (d.mass < 1.0f) eng::Log::Write(line);
    (*d.parachute)->SetActive(true);
    auto& body = eng::Require(car->GetComponent<eng::Rigidbody>(), "the car has no rigid body");
    body.setMass(d.mass);
    body.setConstraints(eng::kFreezeRotation);
    AimVehicleCamera(&(*d.camera)->transform());
    MainDialogs().ClearUI();
    return;
  }
}
