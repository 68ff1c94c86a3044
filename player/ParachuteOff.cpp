/*
 * Takes a dropped car back to normal driving on touchdown, reversing what ParachuteOn did to it.
 * The car's name picks its parachute, and the camera and control steps follow for whatever
 * entered.
 */
#include "player/ParachuteOff.h"

#include "engine/core/MissingReference.h"
#include "engine/physics/Rigidbody.h"
#include "player/CarDrop.h"
#include "shell/GameDialogs_qx08.h"

ENG_NO_OPERATIONS(ParachuteOff, eng::Component)

void ParachuteOff::OnTriggerEnter(eng::Collider& other) {
  if (eng::GameObject* car = Grandparent(other)) {
    // Paired with chutes by index: "Car blue_3" is entry 2 and so switches off Parachute3. Both
    // arrays must keep the same order.
    const char* names[] = {"Car blue_1", "Car blue_2", "Car blue_3", "Car blue_4"};
    eng::Ref<eng::GameObject>* chutes[] = {&Parachute, &Parachute2, &Parachute3, &Parachute4};
    for (int i = 0; i < 4; ++i) {
      if (car->name() != names[i]) continue;
      (*chutes[i])->SetActive(false);
      auto& body = eng::Require(car->GetComponent<eng::Rigidbody>(), "the car has no rigid body");
      body.setConstraints(eng::kConstraintsNone);
      body.setMass(1200.0f);
    }
  }
  // Outside the name check, so this runs even when the collider has no grandparent.
  AimVehicleCamera(nullptr);
  MainDialogs().ShowUI();
}
