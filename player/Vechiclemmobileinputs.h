#pragma once
// Touch driving of a vehicle controller. Steering comes from
// Controlshorizontal::SteeringEular and forward/reverse from
// Controlsvertical::SteeringEular; only the handbrake axis is read.
// Each physics step, with a target: with continuousForwardAndReverse, a
// forward value within +-0.1 at a speed not above 0.1 gives no throttle, and
// forward above 0.1 while rolling back faster than 0.1 brakes by the forward
// value instead. A press of resetVehicleKey resets the target at the next step.
// Switched on with no target, it takes the controller of its own object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/VehicleController.h"

class Vechiclemmobileinputs : public eng::Component {
  ENG_COMPONENT(Vechiclemmobileinputs)
 public:
  eng::Ref<eng::VehicleController> target;
  bool continuousForwardAndReverse = true;
  std::string steerAxis = "Horizontal";
  std::string throttleAndBrakeAxis = "Vertical";
  std::string handbrakeAxis = "Jump";
  std::string resetVehicleKey = "Return";

  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  bool resetPending_ = false;
};
