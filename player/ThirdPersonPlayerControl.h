#pragma once
// The robot controller of the mission scenes. Only its run flag lives here
// so far; the dog run's stand-up step reads it.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class ThirdPersonPlayerControl : public eng::Component {
  ENG_COMPONENT_NO_OPS(ThirdPersonPlayerControl, eng::Component)
 public:
  // True while the robot runs (from moveForward_Down to moveForward_Up);
  // kept across scene loads.
  static inline eng::Static<bool> IsRunning{false};
};
