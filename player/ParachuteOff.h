#pragma once
// Landing volume of the car transport mission. A car ("Car blue_1" ..
// "Car blue_4", the collider's grandparent) loses its parachute, its
// constraints and lands with mass 1200; for any collider the vehicle camera
// goes back to smooth follow and the in-level controls show.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ParachuteOff : public eng::Component {
  ENG_COMPONENT(ParachuteOff)
 public:
  eng::Ref<eng::GameObject> Parachute, Parachute2, Parachute3, Parachute4;

  void OnTriggerEnter(eng::Collider& other) override;
};
