/*
 * Turns a collider and its transform into a world-space shape and answers containment, bounds and
 * equality from that. Of bakes the scale into the sizes once, so the other methods need only the
 * centre and rotation. The result is a copy and does not follow later changes to the collider.
 */
#include "engine/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {
namespace {
Vector3 absV(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// The limit is on the squared distance, so 1e-10 means 1e-5 in length.
bool near(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 1e-10f; }
}  // namespace

ColliderGeometry ColliderGeometry::Of(const Collider& c) {
  ColliderGeometry g;
  const Transform& t = c.transform();
  // Mirrored objects have negative scale; the absolute value keeps the sizes from going negative.
  const Vector3 scale = absV(t.lossyScale());
  g.kind = c.shape();
  g.rotation = t.rotation();
  g.center = t.TransformPoint(c.center());
  switch (g.kind) {
    case ColliderShape::Box: {
      const auto& box = static_cast<const BoxCollider&>(c);
      g.halfExtents = Vector3::Scale(absV(box.size()), scale) * 0.5f;
      break;
    }
    case ColliderShape::Sphere: {
      const auto& s = static_cast<const SphereCollider&>(c);
      g.radius = std::fabs(s.radius()) * std::max({scale.x, scale.y, scale.z});
      break;
    }
    case ColliderShape::Capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(c);
      g.axis = cap.direction();
      float across = 0.0f;
      for (int i = 0; i < 3; ++i)
        if (i != g.axis) across = std::max(across, scale[i]);
      g.radius = std::fabs(cap.radius()) * across;
      const float height = std::fabs(cap.height()) * scale[g.axis];
      // Height includes both caps, so the radius comes off each half. Height 2 and radius 0.5
      // leave 0.5; if an across scale of 2 makes the radius 1, nothing is left and the capsule
      // becomes a sphere.
      g.halfHeight = std::max(0.0f, height * 0.5f - g.radius);
      break;
    }
  }
  return g;
}

bool ColliderGeometry::Contains(const Vector3& p) const {
  // Undoing the rotation lets each shape be tested along its own axes.
  const Vector3 local = rotation.Inverse() * (p - center);
  switch (kind) {
    case ColliderShape::Box:
      return std::fabs(local.x) <= halfExtents.x && std::fabs(local.y) <= halfExtents.y &&
             std::fabs(local.z) <= halfExtents.z;
    case ColliderShape::Sphere:
      return local.sqrMagnitude() <= radius * radius;
    case ColliderShape::Capsule: {
      Vector3 onAxis;  // the nearest point of the capsule's segment
      // Clamping to the straight part makes one distance test cover both the side and the round
      // caps.
      onAxis[axis] = std::clamp(local[axis], -halfHeight, halfHeight);
      return (local - onAxis).sqrMagnitude() <= radius * radius;
    }
  }
  return false;
}

Bounds ColliderGeometry::bounds() const {
  Vector3 local;
  switch (kind) {
    case ColliderShape::Box: local = halfExtents; break;
    case ColliderShape::Sphere: return {center, Vector3(radius, radius, radius)};
    case ColliderShape::Capsule:
      // The capsule is bounded through its enclosing local box, which is then rotated like any
      // other.
      local = Vector3(radius, radius, radius);
      local[axis] += halfHeight;
      break;
  }
  // Extents of a rotated box: sum of the absolute rotated axes.
  const Vector3 ax = absV(rotation * Vector3(local.x, 0, 0));
  const Vector3 ay = absV(rotation * Vector3(0, local.y, 0));
  const Vector3 az = absV(rotation * Vector3(0, 0, local.z));
  // Half extents (1, 0.5, 0.5) turned 90 degrees about Y give (0.5, 0.5, 1).
  return {center, ax + ay + az};
}

bool ColliderGeometry::SameAs(const ColliderGeometry& o) const {
  // Fields a shape does not use keep their defaults from Of, so comparing them does no harm.
  return kind == o.kind && axis == o.axis && near(center, o.center) && rotation == o.rotation &&
         near(halfExtents, o.halfExtents) && std::fabs(radius - o.radius) < 1e-5f &&
         std::fabs(halfHeight - o.halfHeight) < 1e-5f;
}

}  // namespace eng
