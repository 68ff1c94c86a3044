/*
 * Small value type whose operations return new vectors, except the compound assignments, which
 * change the left side and hand it back. The binary operators are built on those, and distance and
 * blending use the operators in turn. Functions that need a square root or arctangent are not
 * constexpr.
 */
#pragma once
// 2D vector for screen, UI and planar math.
#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

struct Vector2 {
  float x = 0.0f, y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector along this one; a (near) zero vector stays zero.
  Vector2 normalized() const {
    const float m = magnitude();
    // The threshold keeps a tiny length out of the division: (0.000001, 0) gives zero(), while (3,
    // 4) gives (0.6, 0.8).
    return m > 1e-5f ? Vector2(x / m, y / m) : zero();
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
  }
  // Unsigned angle between the two, in degrees 0..180; 0 if either is zero.
  static float Angle(Vector2 from, Vector2 to) {
    // Both arguments carry the product of the two lengths, which cancels, so no normalizing is
    // needed: (1, 0) to (0, 2) gives atan2(2, 0), or 90 degrees.
    return std::atan2(std::fabs(from.x * to.y - from.y * to.x), Dot(from, to)) * Mathf::Rad2Deg;
  }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    // A t outside 0..1 carries on past the ends: from (0, 0) to (10, 0), 1.5 gives (15, 0).
    return a + (b - a) * t;
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

  // The left operand is a by-value copy, so += leaves the caller's vector unchanged.
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return a += b; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return a -= b; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return v *= s; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v *= s; }
  friend constexpr Vector2 operator/(Vector2 v, float s) { return v /= s; }
  // Exact component comparison.
  friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

}  // namespace eng
