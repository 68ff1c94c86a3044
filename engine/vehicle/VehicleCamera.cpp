/*
 * Places the camera once per LateUpdate according to its mode: copying a fixed transform, trailing
 * a target with damping, or circling it at set angles. Only the follow mode carries state between
 * frames, in its smoothed yaw and height. A mode whose target is missing, or an unknown mode,
 * leaves the camera where it is.
 */
#include "engine/vehicle/VehicleCamera.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace eng {

const ClassInfo& VehicleCamera::StaticClass() {
  static const ClassInfo info("VehicleCamera",
                              {Op("ResetSmoothing", &VehicleCamera::ResetSmoothing),
                               Op("SetMode", &VehicleCamera::SetMode)},
                              &Component::StaticClass());
  return info;
}

void VehicleCamera::LateUpdate() {
  switch (cameraMode) {
    case kFixed:
      if (const Transform* f = fixedTarget.get()) {
        transform().setPosition(f->position());
        transform().setRotation(f->rotation());
      }
      break;
    case kFollow:
      if (const Transform* t = target.get()) follow(*t);
      break;
    case kOrbit:
      if (const Transform* t = target.get()) orbit(*t);
      break;
    default:
      break;
  }
}

void VehicleCamera::follow(const Transform& t) {
  const Vector3 at = t.position();
  const float wantedYaw = t.eulerAngles().y;
  const float wantedHeight = at.y + followHeight;
  // A snap skips the damping once, and the flag stays set until a follow with a target uses it.
  if (snap_) {
    yaw_ = wantedYaw;
    height_ = wantedHeight;
    snap_ = false;
  } else {
    const float dt = Time::deltaTime();
    yaw_ = Mathf::LerpAngle(yaw_, wantedYaw, followRotationDamping * dt);
    // Height 2, wanted 4, damping 2 and a 0.02 s frame blend by 0.04, giving 2.08.
    height_ = Mathf::Lerp(height_, wantedHeight, followHeightDamping * dt);
  }
  // Yaw alone turns the offset, so followDistance is measured horizontally and the target's pitch
  // or roll does not swing the camera.
  Vector3 pos = at - (Quaternion::Euler(0.0f, yaw_, 0.0f) * Vector3::forward()) * followDistance;
  pos.y = height_;
  transform().setPosition(pos);
  transform().LookAt(at);
}

void VehicleCamera::orbit(const Transform& t) {
  const Vector3 at = t.position();
  // The minimums apply to local copies, so the fields keep what was set: a pitch of 5 with a
  // minimum of 10 orbits at 10.
  const float pitch = std::max(orbitPitch, orbitMinVerticalAngle);
  const float distance = std::max(orbitDistance, orbitMinDistance);
  transform().setPosition(at + Quaternion::Euler(pitch, orbitYaw, 0.0f) * Vector3(0.0f, 0.0f, -distance));
  transform().LookAt(at);
}

}  // namespace eng
