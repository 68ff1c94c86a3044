/*
 * Pins down Vector2 arithmetic, lengths, interpolation and angles. Results that floats hold
 * exactly are compared with EXPECT_EQ, while lengths and angles that involve rounding get a
 * tolerance.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathApprox.h"

namespace eng {
namespace {

TEST(Vector2Test, ArithmeticAndExactEquality) {
  Vector2 v(1.0f, 2.0f);
  v += Vector2(3.0f, 4.0f);
  v *= 2.0f;
  // (1 + 3) * 2 = 8 and (2 + 4) * 2 = 12, small whole numbers without rounding error.
  EXPECT_EQ(v, Vector2(8.0f, 12.0f));
  EXPECT_EQ(v / 4.0f - Vector2::one(), Vector2(1.0f, 2.0f));
  EXPECT_EQ(-Vector2::up(), Vector2::down());
  // Equality has no tolerance: a difference of 1e-7 in y is enough.
  EXPECT_NE(Vector2(1.0f, 0.0f), Vector2(1.0f, 1e-7f));
}

TEST(Vector2Test, LengthsAndNormalizing) {
  const Vector2 v(3.0f, 4.0f);
  EXPECT_EQ(v.sqrMagnitude(), 25.0f);
  EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(v.normalized().x, 0.6f);
  EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
  EXPECT_FLOAT_EQ(Vector2::Distance(Vector2::zero(), v), 5.0f);
  EXPECT_EQ(Vector2::Dot(Vector2::right(), Vector2::up()), 0.0f);
}

TEST(Vector2Test, LerpClamps) {
  const Vector2 a(0.0f, 0.0f), b(10.0f, 20.0f);
  EXPECT_EQ(Vector2::Lerp(a, b, 0.5f), Vector2(5.0f, 10.0f));
  EXPECT_EQ(Vector2::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector2::Lerp(a, b, 3.0f), b);
}

TEST(Vector2Test, AngleIsUnsignedDegreesAndZeroForAZeroVector) {
  struct Case {
    Vector2 from, to;
    float degrees;
  };
  // In the last case the squared lengths are about 1e-40, and their product underflows to zero in
  // float, yet the angle must still be 90 rather than the zero-vector answer.
  const Case cases[] = {
      {{1, 0}, {0, 1}, 90.0f},   {{1, 0}, {0, -1}, 90.0f},  {{1, 0}, {-1, 0}, 180.0f},
      {{2, 2}, {1, 1}, 0.0f},    {{1, 0}, {1, 1}, 45.0f},   {{0, 0}, {1, 0}, 0.0f},
      {{3, 0}, {0, 0}, 0.0f},    {{-1, 1}, {1, 1}, 90.0f},  {{1e-20f, 0}, {0, 1e-20f}, 90.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.degrees, 1e-4f) << c.from.x << "," << c.from.y << " to " << c.to.x
                                                                << "," << c.to.y;
    EXPECT_NEAR(Vector2::Angle(c.to, c.from), c.degrees, 1e-4f);
  }
}

}  // namespace
}  // namespace eng
