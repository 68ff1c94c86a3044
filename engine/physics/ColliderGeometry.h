#pragma once
// A collider's shape in world space with the object's scale folded in.
// Shared by bounds, raycast containment and the Bullet shape builder.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

namespace eng {

struct ColliderGeometry {
  ColliderShape kind = ColliderShape::Box;
  Vector3 center;       // world
  Quaternion rotation;  // world
  Vector3 halfExtents;  // box
  float radius = 0.0f;  // sphere, capsule
  float halfHeight = 0.0f;  // capsule: half the straight part
  int axis = 1;             // capsule

  static ColliderGeometry Of(const Collider& c);
  // Inside or on the surface.
  bool Contains(const Vector3& p) const;
  Bounds bounds() const;
  // Same shape and pose to within a hundredth of a millimetre.
  bool SameAs(const ColliderGeometry& o) const;
};

}  // namespace eng
