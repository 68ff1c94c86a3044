#pragma once
// The immediate-mode GUI's drawing transform: a 2D affine map of GUI pixels
// (y down), p' = (a x + b y + tx, c x + d y + ty). GUI::RotateAroundPivot
// turns it by an angle in degrees about a point (clockwise on screen, as y
// runs down). Each call is recorded with the matrix in force.
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace eng {

struct GuiMatrix {
  float a = 1.0f, b = 0.0f, tx = 0.0f;
  float c = 0.0f, d = 1.0f, ty = 0.0f;

  static constexpr GuiMatrix identity() { return {}; }
  // Rotation by degrees about pivot.
  static GuiMatrix Rotation(float degrees, Vector2 pivot) {
    const float r = degrees * Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, -sn, pivot.x - cs * pivot.x + sn * pivot.y, sn, cs, pivot.y - sn * pivot.x - cs * pivot.y};
  }

  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  // This map after `first`.
  constexpr GuiMatrix operator*(const GuiMatrix& first) const {
    return {a * first.a + b * first.c, a * first.b + b * first.d, a * first.tx + b * first.ty + tx,
            c * first.a + d * first.c, c * first.b + d * first.d, c * first.tx + d * first.ty + ty};
  }
  // The point that maps onto p; false when the map flattens the plane.
  bool Unapply(Vector2 p, Vector2& out) const {
    const float det = a * d - b * c;
    if (det == 0.0f || !std::isfinite(det)) return false;
    const float x = p.x - tx, y = p.y - ty;
    out = {(d * x - b * y) / det, (a * y - c * x) / det};
    return true;
  }
  // The rotation part, in degrees.
  float angle() const { return std::atan2(c, a) * Mathf::Rad2Deg; }
  constexpr bool isIdentity() const { return *this == GuiMatrix{}; }

  friend constexpr bool operator==(const GuiMatrix&, const GuiMatrix&) = default;
};

}  // namespace eng
