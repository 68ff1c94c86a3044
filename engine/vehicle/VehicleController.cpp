/*
 * Drives a rigid body from the stored inputs once per physics step. FixedUpdate splits the
 * velocity into forward, sideways and vertical parts, changes the first two, then writes all three
 * back. The spin comes afterwards, from the new forward speed and a heading kept between steps.
 * ResetVehicle keeps the yaw but replaces the rest of the pose.
 */
#include "engine/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// With heading_ at 90, a yaw of 93 is steered back to 90, while a yaw of 97 becomes the new
// heading.
constexpr float kRetakeDegrees = 5.0f;

// Stops at 0, so braking cannot reverse the car: 0.3 less 0.5 gives 0. `by` must not be negative.
float Toward0(float v, float by) { return v > 0.0f ? std::max(0.0f, v - by) : std::min(0.0f, v + by); }

Vector3 Flat(Vector3 v) { return Vector3{v.x, 0.0f, v.z}.normalized(); }

}  // namespace

const ClassInfo& VehicleController::StaticClass() {
  static const ClassInfo info("VehicleController", {Op("ResetVehicle", &VehicleController::ResetVehicle)},
                              &Component::StaticClass());
  return info;
}

Rigidbody* VehicleController::body() const { return GetComponent<Rigidbody>(); }

float VehicleController::speed() const {
  const Rigidbody* rb = body();
  return rb ? Vector3::Dot(rb->velocity(), Flat(transform().forward())) : 0.0f;
}

void VehicleController::FixedUpdate() {
  Rigidbody* rb = body();
  if (!rb || rb->isKinematic()) return;
  const float dt = Time::fixedDeltaTime();
  const float throttle = Mathf::Clamp(throttleInput, -1.0f, 1.0f);
  const float brake = Mathf::Clamp01(brakeInput);
  const float handbrake = Mathf::Clamp01(handbrakeInput);
  const float steer = Mathf::Clamp(steerInput, -1.0f, 1.0f);

  const Vector3 forward = Flat(transform().forward());
  const Vector3 v = rb->velocity();
  float ahead = Vector3::Dot(v, forward);
  Vector3 sideways = v - forward * ahead;
  // forward is flat, so v.y is still in here; left in, it would be damped by the grip and added
  // twice below.
  sideways.y = 0.0f;

  // A car already above maxSpeed skips this; the min would cut 35 to 30 in one step.
  if (throttle > 0.0f && ahead < maxSpeed) ahead = std::min(maxSpeed, ahead + throttle * motorAcceleration * dt);
  if (throttle < 0.0f && ahead > -maxReverseSpeed)
    ahead = std::max(-maxReverseSpeed, ahead + throttle * motorAcceleration * dt);
  if (throttle == 0.0f) ahead = Toward0(ahead, rollingResistance * dt);
  ahead = Toward0(ahead, (brake * brakeDeceleration + handbrake * handbrakeDeceleration) * dt);
  // The max keeps a large lateralGrip * dt from reversing the slide; 8 at a step of 0.02 s leaves
  // 0.84 of it.
  sideways = sideways * std::max(0.0f, 1.0f - lateralGrip * dt);

  rb->setVelocity(forward * ahead + sideways + Vector3{0.0f, v.y, 0.0f});
  // The heading is steered here, not left to contact friction (a sliding box
  // picks up a yaw from its contacts): the spin is set so the step ends on
  // the wanted heading. A jump of more than kRetakeDegrees means someone else
  // turned the car, and its new heading is taken.
  const float yawRate = wheelBase > 0.0f ? ahead * std::tan(steer * maxSteerAngle * Mathf::Deg2Rad) / wheelBase : 0.0f;
  const float yaw = transform().eulerAngles().y;
  if (!headingKnown_ || std::abs(Mathf::DeltaAngle(yaw, heading_)) > kRetakeDegrees) heading_ = yaw;
  headingKnown_ = true;
  heading_ = Mathf::Repeat(heading_ + yawRate * Mathf::Rad2Deg * dt, 360.0f);
  Vector3 w = rb->angularVelocity();
  // DeltaAngle goes the short way round: yaw 359.8 and heading 0.4 make a turn of 0.6 degrees.
  w.y = Mathf::DeltaAngle(yaw, heading_) * Mathf::Deg2Rad / dt;
  rb->setAngularVelocity(w);
}

void VehicleController::ResetVehicle() {
  ++resets_;
  const float yaw = transform().eulerAngles().y;
  const Vector3 lifted = transform().position() + Vector3::up() * resetHeight;
  if (Rigidbody* rb = body()) {
    rb->setPosition(lifted);
    rb->setRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    rb->setVelocity(Vector3::zero());
    rb->setAngularVelocity(Vector3::zero());
  } else {
    transform().setPosition(lifted);
    transform().setRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
  }
}

}  // namespace eng
