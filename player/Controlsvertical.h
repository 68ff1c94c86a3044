#pragma once
// Forward control: SteeringEular is the forward (positive) or reverse (negative) value the touch input reads.
// Behaviour as TouchAxisControl.
#include "player/TouchAxisControl.h"

class Controlsvertical : public TouchAxisControl {
  ENG_COMPONENT(Controlsvertical)
 public:
  static inline eng::Static<float> SteeringEular{0.0f};
  Controlsvertical() : TouchAxisControl(SteeringEular) {}
};
