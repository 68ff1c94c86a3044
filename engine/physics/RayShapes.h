#pragma once
// Exact ray tests against our collider shapes, for the physics queries.
//
// - A ray is an origin, a unit direction and a length; it hits a shape where
//   it first enters it from outside, at a distance in [0, length]. Grazing
//   the surface counts as a hit.
// - A ray that starts inside a shape, or on its surface, does not hit it
//   (queries pass over shapes around their origin).
// - The normal is the unit outward surface normal at the hit. On a box edge
//   or corner it is the normal of the face entered last along the ray (the
//   lowest axis on a tie).
// - Shapes are given in their own frame: centred at the origin, axes along
//   the frame's. A box has its half extents; a sphere its radius; a capsule
//   its radius and the half length of its straight part along one axis.
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderGeometry.h"

namespace eng {

struct RayShapeHit {
  float distance = 0.0f;
  Vector3 normal;
};

struct LocalRay {
  Vector3 origin, direction;  // direction is unit
  float length = 0.0f;
};

bool RayBox(const LocalRay& ray, const Vector3& halfExtents, RayShapeHit& hit);
bool RaySphere(const LocalRay& ray, float radius, RayShapeHit& hit);
bool RayCapsule(const LocalRay& ray, float radius, float halfHeight, int axis, RayShapeHit& hit);

// A world ray against a collider's world geometry; the normal is in world space.
bool RayShape(const ColliderGeometry& g, const Vector3& origin, const Vector3& direction, float length,
              RayShapeHit& hit);

}  // namespace eng
