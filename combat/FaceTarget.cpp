/*
 * Builds the look rotation after refusing directions too short or too steep to define one; the
 * flat form moves the target to its own height and shares those checks.
 */
#include "combat/FaceTarget.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace {
constexpr float kMinSqr = 1e-10f;
}

bool FaceTarget(eng::Transform& self, const eng::Vector3& target) {
  const eng::Vector3 dir = target - self.position();
  const float sqr = dir.sqrMagnitude();
  // The negated test also refuses NaN.
  if (!(sqr > kMinSqr)) return false;
  // Along the up axis the turn about it is undefined.
  const eng::Vector3 flat(dir.x, 0.0f, dir.z);
  // Scaled by the full length, the limit is an angle, the same whatever the distance.
  if (!(flat.sqrMagnitude() > kMinSqr * sqr)) return false;
  self.setRotation(eng::Quaternion::LookRotation(dir, eng::Vector3::up()));
  return true;
}

bool FaceTargetFlat(eng::Transform& self, const eng::Vector3& target) {
  const eng::Vector3 pos = self.position();
  return FaceTarget(self, eng::Vector3(target.x, pos.y, target.z));
}
