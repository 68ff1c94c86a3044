#pragma once
// Read-out of a vehicle controller: each Update, while on and with a target,
// samples its speed. Switched on with no target, it takes the controller of
// its own object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/VehicleController.h"

namespace eng {

class VehicleTelemetry : public Component {
  ENG_COMPONENT(VehicleTelemetry)
 public:
  Ref<VehicleController> target;

  void OnEnable() override;
  void Update() override;

  // Kilometres per hour at the last sample.
  float speedKmh() const { return speedKmh_; }
  int samples() const { return samples_; }

 private:
  float speedKmh_ = 0.0f;
  int samples_ = 0;
};

}  // namespace eng
