#pragma once
// Steering control: SteeringEular is the steer value the touch input reads (-1 left .. 1 right).
// Behaviour as TouchAxisControl.
#include "player/TouchAxisControl.h"

class Controlshorizontal : public TouchAxisControl {
  ENG_COMPONENT(Controlshorizontal)
 public:
  static inline eng::Static<float> SteeringEular{0.0f};
  Controlshorizontal() : TouchAxisControl(SteeringEular) {}
};
