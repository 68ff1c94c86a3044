#include "engine/math/Quaternion.h"

#include <cmath>

namespace eng {
namespace {

// a * wa + b * wb, component-wise.
constexpr Quaternion Blend(Quaternion a, float wa, Quaternion b, float wb) {
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}
constexpr Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Quaternion of the rotation matrix whose columns are the images of the
// x, y and z axes. Picks the largest diagonal term to divide by.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  const float trace = r.x + u.y + f.z;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  }
  if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  }
  if (u.y > f.z) {
    const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  }
  const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
  return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

// Degrees wrapped into [0, 360).
float WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
  // Worked in double: near X = +-90 the Y and Z terms are tiny and float
  // rounding would scramble them.
  const double qx = x, qy = y, qz = z, qw = w;
  const double n = qx * qx + qy * qy + qz * qz + qw * qw;
  if (n == 0.0) return Vector3::zero();
  // Entries of the rotation matrix Ry * Rx * Rz that pin down the angles:
  // m12 = -sin(x); m02, m22 give y and m10, m11 give z, each scaled by cos(x).
  const double s = 2.0 / n;
  const double m12 = s * (qy * qz - qw * qx);
  const double m02 = s * (qx * qz + qw * qy);
  const double m22 = 1.0 - s * (qx * qx + qy * qy);
  const double m10 = s * (qx * qy + qw * qz);
  const double m11 = 1.0 - s * (qx * qx + qz * qz);
  const double cosX = std::sqrt(m10 * m10 + m11 * m11);
  const double ex = std::atan2(-m12, cosX);
  double ey = 0.0, ez = 0.0;
  if (cosX > 1e-5) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: Y and Z turn about the same line; put it all into Y.
    const double m00 = 1.0 - s * (qy * qy + qz * qz);
    const double m20 = s * (qx * qz - qw * qy);
    ey = std::atan2(-m20, m00);
  }
  constexpr double toDeg = 180.0 / 3.14159265358979323846;
  return {WrapDegrees(static_cast<float>(ex * toDeg)), WrapDegrees(static_cast<float>(ey * toDeg)),
          WrapDegrees(static_cast<float>(ez * toDeg))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Vector3 v(x, y, z);
  const float len = v.magnitude();
  if (len < 1e-7f) {
    angle = 0.0f;
    axis = Vector3::right();
    return;
  }
  angle = 2.0f * std::atan2(len, w) * Mathf::Rad2Deg;
  axis = v / len;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  const Vector3 r = Vector3::Cross(upwards, f).normalized();
  if (r == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
  return Normalize(FromBasis(r, Vector3::Cross(f, r), f));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  if (from.normalized() == Vector3::zero() || to.normalized() == Vector3::zero()) return identity();
  // Worked in double: close to opposite the axis comes from a short cross
  // product, which float would blur.
  const double fl = std::sqrt(double(from.x) * from.x + double(from.y) * from.y + double(from.z) * from.z);
  const double tl = std::sqrt(double(to.x) * to.x + double(to.y) * to.y + double(to.z) * to.z);
  const double ax = from.x / fl, ay = from.y / fl, az = from.z / fl;
  const double bx = to.x / tl, by = to.y / tl, bz = to.z / tl;
  const double w = 1.0 + ax * bx + ay * by + az * bz;
  if (w < 1e-12) {
    Vector3 axis = Vector3::ProjectOnPlane(Vector3::up(), from).normalized();
    if (axis == Vector3::zero()) axis = Vector3::ProjectOnPlane(Vector3::right(), from).normalized();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // (a x b, 1 + a . b) is the wanted rotation scaled by 2 cos(angle / 2).
  const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
  const double n = std::sqrt(cx * cx + cy * cy + cz * cz + w * w);
  return {float(cx / n), float(cy / n), float(cz / n), float(w / n)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The turn left over from a to b; atan2 keeps small angles exact and
  // ignores any common scale.
  const Quaternion r = Quaternion(-a.x, -a.y, -a.z, a.w) * b;
  const float v = Vector3(r.x, r.y, r.z).magnitude();
  return 2.0f * std::atan2(v, Mathf::Abs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  a = Normalize(a);
  b = Normalize(b);
  float d = Dot(a, b);
  if (d < 0.0f) {
    b = Negated(b);
    d = -d;
  }
  // Nearly equal: the arc is a straight line to float precision.
  if (d > 0.9995f) return Normalize(Blend(a, 1.0f - t, b, t));
  const float theta = std::acos(d);
  const float sinTheta = std::sin(theta);
  return Normalize(Blend(a, std::sin((1.0f - t) * theta) / sinTheta, b, std::sin(t * theta) / sinTheta));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0.0f) b = Negated(b);
  return Normalize(Blend(a, 1.0f - t, b, t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

}  // namespace eng
