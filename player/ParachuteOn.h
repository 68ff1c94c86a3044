#pragma once
// Drop volume of the car transport mission. Any collider entering hides the
// four arrows (each one that exists); when the collider's grandparent is
// "Car blue_1" .. "Car blue_4", that car's parachute shows, its body takes
// mass 0.2 (car 1) or 8 and frozen rotation, the vehicle camera goes fixed
// on the car's camera target and the in-level controls hide.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ParachuteOn : public eng::Component {
  ENG_COMPONENT(ParachuteOn)
 public:
  eng::Ref<eng::GameObject> Parachute, Parachute2, Parachute3, Parachute4;
  eng::Ref<eng::GameObject> endcamera, endcamera2, endcamera3, endcamera4;
  eng::Ref<eng::GameObject> Arrow1, Arrow2, Arrow3, Arrow4;

  void OnTriggerEnter(eng::Collider& other) override;
};
