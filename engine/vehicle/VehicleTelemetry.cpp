/*
 * Copies the target controller's speed once per Update and counts the samples; without a target
 * the last values stay.
 */
#include "engine/vehicle/VehicleTelemetry.h"

#include "engine/core/GameObject.h"

namespace eng {

ENG_NO_OPERATIONS(VehicleTelemetry, Component)

void VehicleTelemetry::OnEnable() {
  if (!target) target = GetComponent<VehicleController>();
}

void VehicleTelemetry::Update() {
  const VehicleController* car = target.get();
  if (!car) return;
  speedKmh_ = car->speedKmh();
  ++samples_;
}

}  // namespace eng
