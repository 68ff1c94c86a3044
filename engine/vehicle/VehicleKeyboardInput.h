#pragma once
// Keyboard driving of a vehicle controller: each physics step, while on and
// with a target, steer from steerAxis, throttle from throttleAxis (negative
// reverses) and handbrake from handbrakeAxis (clamped to 0..1); a press of
// resetKey resets the target in that frame's Update. Switched on with no
// target, it takes the controller of its own object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/VehicleController.h"

namespace eng {

class VehicleKeyboardInput : public Component {
  ENG_COMPONENT(VehicleKeyboardInput)
 public:
  Ref<VehicleController> target;
  std::string steerAxis = "Horizontal";
  std::string throttleAxis = "Vertical";
  std::string handbrakeAxis = "Jump";
  std::string resetKey = "Return";

  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;
};

}  // namespace eng
