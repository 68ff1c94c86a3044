#pragma once
// A nitro boost for a car, worked by a key (default N). It pushes the car's
// rigid body along the car's forward axis by `force`, only while the body's
// speed is below `maxSpeed`:
// - default mode: every physics step while the key is held, as an
//   acceleration (force metres per second squared);
// - impulse mode: once per press, on the physics step that sees the key go
//   down, as a velocity change (force metres per second).
// Nothing else refers to it; a car without a rigid body is left alone.
#include <string>

#include "engine/core/Component.h"

class VehicleNitro : public eng::Component {
  ENG_COMPONENT(VehicleNitro)
 public:
  // Scene-editor fields.
  std::string key = "N";
  float force = 10.0f;
  float maxSpeed = 50.0f;
  bool impulse = false;

  void FixedUpdate() override;
};
