#pragma once
// Drives the cut-scene car until the combat path mover takes over: the car's
// position tween carries it past the reach point, and when the tween has
// finished Play of the AnimationScene on the object named "MainCamera" is
// called once.
#include "engine/core/Component.h"

namespace scenes {

class CutSceneCar : public eng::Component {
  ENG_COMPONENT(CutSceneCar)
 public:
  void Update() override;

 private:
  bool done_ = false;
};

}  // namespace scenes
