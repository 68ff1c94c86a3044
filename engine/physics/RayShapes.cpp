#include "engine/physics/RayShapes.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kNone = Mathf::Infinity;

// Where the ray's line enters a sphere at c, or kNone if it passes by; may
// lie behind the origin. Measured from the point nearest the centre, which
// keeps long rays at small spheres precise.
float sphereEntry(const LocalRay& ray, const Vector3& c, float radius) {
  const Vector3 f = ray.origin - c;
  const float along = Vector3::Dot(f, ray.direction);
  const float off = (f - ray.direction * along).sqrMagnitude();
  const float r2 = radius * radius;
  if (off > r2) return kNone;
  return -along - std::sqrt(r2 - off);
}

bool ahead(const LocalRay& ray, float t) { return t >= 0.0f && t <= ray.length; }

}  // namespace

bool RayBox(const LocalRay& ray, const Vector3& half, RayShapeHit& hit) {
  const Vector3& o = ray.origin;
  const Vector3& d = ray.direction;
  if (std::fabs(o.x) <= half.x && std::fabs(o.y) <= half.y && std::fabs(o.z) <= half.z) return false;
  float enter = -kNone, leave = kNone;
  int face = -1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (std::fabs(o[i]) > half[i]) return false;
      continue;
    }
    float a = (-half[i] - o[i]) / d[i], b = (half[i] - o[i]) / d[i];
    if (a > b) std::swap(a, b);
    if (a > enter) {
      enter = a;
      face = i;
    }
    leave = std::min(leave, b);
  }
  if (face < 0 || enter > leave || !ahead(ray, enter)) return false;
  hit.distance = enter;
  hit.normal = Vector3();
  hit.normal[face] = d[face] > 0.0f ? -1.0f : 1.0f;
  return true;
}

bool RaySphere(const LocalRay& ray, float radius, RayShapeHit& hit) {
  if (ray.origin.sqrMagnitude() <= radius * radius) return false;
  const float t = sphereEntry(ray, Vector3(), radius);
  if (!ahead(ray, t)) return false;
  hit.distance = t;
  hit.normal = (ray.origin + ray.direction * t).normalized();
  return true;
}

// The capsule is its straight part's cylinder and the two end spheres; the
// ray meets it where it first enters one of them.
bool RayCapsule(const LocalRay& ray, float radius, float halfHeight, int axis, RayShapeHit& hit) {
  const Vector3& o = ray.origin;
  const Vector3& d = ray.direction;
  Vector3 onAxis;
  onAxis[axis] = std::clamp(o[axis], -halfHeight, halfHeight);
  const float r2 = radius * radius;
  if ((o - onAxis).sqrMagnitude() <= r2) return false;
  float best = kNone;
  Vector3 centre;  // of the part entered: its normal points away from it
  // The cylinder across the axis.
  Vector3 ro = o, rd = d;
  ro[axis] = 0.0f;
  rd[axis] = 0.0f;
  if (const float a = rd.sqrMagnitude(); a > 0.0f) {
    const float mid = -Vector3::Dot(ro, rd) / a;  // nearest the axis
    const float off = (ro + rd * mid).sqrMagnitude();
    if (off <= r2) {
      const float t = mid - std::sqrt((r2 - off) / a);
      const float at = o[axis] + d[axis] * t;
      if (ahead(ray, t) && at >= -halfHeight && at <= halfHeight) {
        best = t;
        centre = Vector3();
        centre[axis] = at;
      }
    }
  }
  for (const float end : {-halfHeight, halfHeight}) {
    Vector3 c;
    c[axis] = end;
    const float t = sphereEntry(ray, c, radius);
    if (ahead(ray, t) && t < best) {
      best = t;
      centre = c;
    }
  }
  if (best == kNone) return false;
  hit.distance = best;
  hit.normal = (o + d * best - centre).normalized();
  return true;
}

bool RayShape(const ColliderGeometry& g, const Vector3& origin, const Vector3& direction, float length,
              RayShapeHit& hit) {
  const Quaternion toLocal = g.rotation.Inverse();
  const LocalRay ray{toLocal * (origin - g.center), toLocal * direction, length};
  bool any = false;
  switch (g.kind) {
    case ColliderShape::Box: any = RayBox(ray, g.halfExtents, hit); break;
    case ColliderShape::Sphere: any = RaySphere(ray, g.radius, hit); break;
    case ColliderShape::Capsule: any = RayCapsule(ray, g.radius, g.halfHeight, g.axis, hit); break;
  }
  if (any) hit.normal = g.rotation * hit.normal;
  return any;
}

}  // namespace eng
