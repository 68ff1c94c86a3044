#pragma once
// Cut-scene trigger: an object named "colider" entering plays the clip "Car1"
// of `car1`'s clip animation at `animspeed`.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AnimCar1 : public eng::Component {
  ENG_COMPONENT(AnimCar1)
 public:
  eng::Ref<eng::GameObject> car1;
  float animspeed = 0.2f;

  void OnTriggerEnter(eng::Collider& other) override;
};
