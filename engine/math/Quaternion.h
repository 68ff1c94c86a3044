#pragma once
// Rotation as a unit quaternion (x, y, z imaginary; w real). Angles at the API
// are degrees. A positive angle turns clockwise as seen from the tip of the
// axis (left-hand rule), so Euler(0, 90, 0) turns forward into right.
#include <cmath>

#include "engine/math/Vector3.h"

namespace eng {

struct Quaternion {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Turns z degrees about world Z, then x about world X, then y about world Y.
  static Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
  }
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Angles in [0, 360) that Euler turns back into this rotation. With X at
  // +-90 degrees (gimbal lock) the Z turn is folded into Y.
  Vector3 eulerAngles() const;

  // Rotation of angle degrees about axis (any length; zero gives identity).
  static Quaternion AngleAxis(float angle, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const Vector3 v = n * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
  }
  // Angle in [0, 360] and unit axis; identity reports 0 about right().
  void ToAngleAxis(float& angle, Vector3& axis) const;

  // Rotation whose forward is along forward and whose up is as close to up
  // as that allows. Zero forward gives identity; forward along up gives the
  // shortest turn from world forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  // Shortest rotation taking from's direction onto to's; opposite vectors
  // turn half way round an axis kept as close to world up as possible.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Quaternion Inverse(Quaternion q) {
    const float n = Dot(q, q);
    if (n == 0.0f) return q;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
  }
  constexpr Quaternion Inverse() const { return Inverse(*this); }
  // Smallest angle in degrees (0..180) turning a into b.
  static float Angle(Quaternion a, Quaternion b);

  // Interpolation along the shorter way round; t clamped to 0..1 for Slerp
  // and Lerp. Results are normalized.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // Turns from toward to by at most maxDegrees, never past it.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

  // Unit length copy; a zero quaternion gives identity.
  // One whose squared length rounds to 1 exactly is returned as it is
  // (scaling by the inverse of its length, 1, would change nothing).
  static Quaternion Normalize(Quaternion q) {
    const float sq = Dot(q, q);
    if (sq == 1.0f) return q;
    const float n = std::sqrt(sq);
    if (n < 1e-12f) return identity();
    const float inv = 1.0f / n;
    return {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
  }
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // a * b applies b first, then a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Rotates v.
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  // Same rotation, to within a millionth: q and -q compare equal.
  friend constexpr bool operator==(Quaternion a, Quaternion b) {
    return Mathf::Abs(Dot(a, b)) > 1.0f - 1e-6f;
  }
};

}  // namespace eng
