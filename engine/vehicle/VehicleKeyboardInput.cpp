/*
 * Copies the input axes into the target controller each physics step and resets the car from
 * Update on a key press.
 */
#include "engine/vehicle/VehicleKeyboardInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace eng {

ENG_NO_OPERATIONS(VehicleKeyboardInput, Component)

void VehicleKeyboardInput::OnEnable() {
  if (!target) target = GetComponent<VehicleController>();
}

void VehicleKeyboardInput::Update() {
  if (VehicleController* car = target.get(); car && Input::GetKeyDown(resetKey)) car->ResetVehicle();
}

void VehicleKeyboardInput::FixedUpdate() {
  VehicleController* car = target.get();
  if (!car) return;
  car->steerInput = Input::GetAxis(steerAxis);
  car->throttleInput = Input::GetAxis(throttleAxis);
  // No axis feeds the brake here, so a value set elsewhere is overwritten with 0 each step.
  car->brakeInput = 0.0f;
  car->handbrakeInput = Mathf::Clamp01(Input::GetAxis(handbrakeAxis));
}

}  // namespace eng
