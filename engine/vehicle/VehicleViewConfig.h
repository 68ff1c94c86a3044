#pragma once
// Per-vehicle camera settings that a vehicle manager hands to the vehicle
// camera when the car is selected: the point to look at (empty: the car
// itself), the driver's view point for the fixed mode, and the follow and
// orbit distances, height, damping and limits.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class VehicleViewConfig : public Component {
  ENG_COMPONENT(VehicleViewConfig)
 public:
  Ref<Transform> lookAtPoint;
  Ref<Transform> driverViewPoint;
  float viewDistance = 10.0f;
  float viewHeight = 3.5f;
  float viewDamping = 3.0f;
  float viewMinDistance = 3.0f;
  float viewMinHeight = 0.0f;
};

}  // namespace eng
