#pragma once
// The dog runner's controller.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class SwatControllertest : public eng::Component {
  ENG_COMPONENT(SwatControllertest)
 public:
  // The runner's current yaw in degrees.
  static inline eng::Static<float> yRotation{0.0f};
};
