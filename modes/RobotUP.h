#pragma once
// Climb mover of the runner body: every frame while enabled it moves
// (0, speed x scaled dt, 0) along its own axes.
#include "engine/core/Component.h"

class RobotUP : public eng::Component {
  ENG_COMPONENT(RobotUP)
 public:
  // Units per second; 20 for a jump and after every climb stop.
  float speed = 20;

  void Update() override;
};
