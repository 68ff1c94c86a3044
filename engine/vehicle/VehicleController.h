#pragma once
// Arcade car on the Rigidbody of its object. Input components write steer,
// throttle, brake and handbrake every physics step; each FixedUpdate turns
// them into the body's velocity:
// - throttle (-1..1) accelerates along the car's forward axis up to maxSpeed
//   (maxReverseSpeed backwards);
// - brake and handbrake (0..1) slow the forward speed toward 0; with no
//   throttle, rolling resistance does the same;
// - sideways sliding is bled off by lateralGrip; vertical velocity is left
//   to the physics (gravity, contacts);
// - steer (-1..1, positive right) turns the car by a bicycle model: yaw rate
//   = forward speed * tan(steer * maxSteerAngle) / wheelBase. The heading is
//   held by the controller, so contact friction cannot turn the car.
// A switched-off controller leaves the body alone; so does a kinematic body.
// Inputs are kept between steps and clamped when used.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace eng {

class Rigidbody;

class VehicleController : public Component {
  ENG_COMPONENT(VehicleController)
 public:
  float maxSpeed = 30.0f;         // metres per second
  float maxReverseSpeed = 8.0f;
  float motorAcceleration = 10.0f;  // metres per second squared at full throttle
  float brakeDeceleration = 25.0f;
  float handbrakeDeceleration = 15.0f;
  float rollingResistance = 0.5f;
  float lateralGrip = 8.0f;  // share of sideways speed removed per second
  float maxSteerAngle = 35.0f;  // degrees
  float wheelBase = 2.5f;
  // Height a reset lifts the car by.
  float resetHeight = 1.0f;

  float steerInput = 0.0f;
  float throttleInput = 0.0f;
  float brakeInput = 0.0f;
  float handbrakeInput = 0.0f;

  void FixedUpdate() override;

  // Forward speed in metres per second, negative when rolling backwards;
  // 0 without a rigid body.
  float speed() const;
  float speedKmh() const { return speed() * 3.6f; }
  // Upright on its heading, lifted by resetHeight, standing still.
  void ResetVehicle();
  int resets() const { return resets_; }

 private:
  Rigidbody* body() const;
  float heading_ = 0.0f;  // degrees about +Y
  bool headingKnown_ = false;
  int resets_ = 0;
};

}  // namespace eng
