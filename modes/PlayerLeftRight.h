#pragma once
// Side mover of the runner body: every frame while enabled it moves
// (TurnSpeed x scaled dt, 0, 0) along its own axes, negative to the left,
// until something disables it (a lane trigger, the stumble's end).
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class PlayerLeftRight : public eng::Component {
  ENG_COMPONENT(PlayerLeftRight)
 public:
  float TurnSpeed = 0;
  float P_MinPosition = 0, P_MaxPosition = 0;

  void Start() override;
  void Update() override;

 private:
  eng::Vector3 pposition;
};
