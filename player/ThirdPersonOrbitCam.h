#pragma once
// The robot's orbit camera on the main camera object. Only its camera offset
// is here so far: the level intro and the transformation set it.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class ThirdPersonOrbitCam : public eng::Component {
  ENG_COMPONENT(ThirdPersonOrbitCam)
 public:
  eng::Vector3 camOffset{0.0f, 1.0f, -3.0f};
};
