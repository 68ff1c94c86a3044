/*
 * Adds a forward push to a rigid body when key and speed allow it.
 */
#include "player/VehicleNitro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

ENG_NO_OPERATIONS(VehicleNitro, eng::Component)

void VehicleNitro::FixedUpdate() {
  auto* body = GetComponent<eng::Rigidbody>();
  // Speed is the length of the whole velocity, so falling or sliding sideways counts towards the
  // limit too.
  if (!body || body->velocity().magnitude() >= maxSpeed) return;
  const bool fire = impulse ? eng::Input::GetKeyDown(key) : eng::Input::GetKey(key);
  if (!fire) return;
  body->AddForce(transform().forward() * force,
                 impulse ? eng::ForceMode::VelocityChange : eng::ForceMode::Acceleration);
}
