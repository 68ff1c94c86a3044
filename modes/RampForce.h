#pragma once
// A ramp of the track, through its trigger, its solid collider or both. A
// contact of the runner body (tagged "Player") raises the controller's
// IsatRamp and zeroes the body's velocity (not its spin); a release through
// either collider lowers the flag, even while the other still touches.
#include "engine/core/Component.h"

class RampForce : public eng::Component {
  ENG_COMPONENT_NO_OPS(RampForce, eng::Component)
 public:
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  void OnCollisionExit(const eng::Collision& collision) override;
};
