#pragma once
// Stand-in for the robot's orbit camera until the player cameras land: only
// the camera offset that the level intro and the transformation set.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace standin {

class ThirdPersonOrbitCam : public eng::Component {
  ENG_COMPONENT(ThirdPersonOrbitCam)
 public:
  eng::Vector3 camOffset{0.0f, 1.0f, -3.0f};
};

}  // namespace standin
