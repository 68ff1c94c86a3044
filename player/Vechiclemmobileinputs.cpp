/*
 * Feeds the shared steering and pedal values to a vehicle controller on each physics step, and
 * passes on a reset key caught in Update.
 */
#include "player/Vechiclemmobileinputs.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "player/Controlshorizontal.h"
#include "player/Controlsvertical.h"

ENG_NO_OPERATIONS(Vechiclemmobileinputs, eng::Component)

void Vechiclemmobileinputs::OnEnable() {
  if (!target) target = GetComponent<eng::VehicleController>();
}

void Vechiclemmobileinputs::Update() {
  // A key press shows for one frame, which may hold no physics step, so it is remembered until
  // FixedUpdate acts on it.
  if (target && eng::Input::GetKeyDown(resetVehicleKey)) resetPending_ = true;
}

void Vechiclemmobileinputs::FixedUpdate() {
  eng::VehicleController* car = target.get();
  if (!car) return;
  const float steer = Controlshorizontal::SteeringEular;
  const float forward = Controlsvertical::SteeringEular;
  const float handbrake = eng::Mathf::Clamp01(eng::Input::GetAxis(handbrakeAxis));
  float throttle = forward;
  float brake = 0.0f;
  if (continuousForwardAndReverse) {
    const float s = car->speed();
    if (forward >= -0.1f && forward <= 0.1f && s <= 0.1f) throttle = 0.0f;
    // Pressing forward while rolling back brakes first: at 0.6 and speed -2, throttle is 0 and
    // brake 0.6.
    if (forward > 0.1f && s < -0.1f) {
      throttle = 0.0f;
      brake = forward;
    }
  }
  car->steerInput = steer;
  car->throttleInput = throttle;
  car->brakeInput = brake;
  car->handbrakeInput = handbrake;
  if (resetPending_) {
    car->ResetVehicle();
    // Clearing the request gives one reset per press.
    resetPending_ = false;
  }
}
