#pragma once
// A train car: every frame while enabled it moves along its own forward
// axis at `RunSpeed` units per scaled second. It has no end and no stop.
// Scenes start it disabled; the train's start trigger enables it.
#include "engine/core/Component.h"

class TrainMovers : public eng::Component {
  ENG_COMPONENT_NO_OPS(TrainMovers, eng::Component)
 public:
  float RunSpeed = 0;

  void Update() override;
};
