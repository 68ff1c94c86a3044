/*
 * Lets the math tests compare floats within a tolerance and print both values on failure. The
 * comparisons return an AssertionResult for use inside EXPECT_TRUE, and their messages go through
 * the PrintTo overloads.
 */
#pragma once
// Tolerant comparisons for the math tests, with readable failure messages.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print.
inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Quaternion q, std::ostream* os) {
  *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace eng

namespace eng::test {

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
  // The tolerance applies to each component separately and includes its limit; a NaN component
  // fails.
  if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
      std::fabs(actual.z - expected.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not near "
                                       << ::testing::PrintToString(expected);
}

// Same rotation component-wise, where q and -q count as one.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float tol = 1e-4f) {
  // One sign is applied to all four components, so a mix of matching and negated components does
  // not pass.
  auto near = [&](float sign) {
    return std::fabs(actual.x - sign * expected.x) <= tol && std::fabs(actual.y - sign * expected.y) <= tol &&
           std::fabs(actual.z - sign * expected.z) <= tol && std::fabs(actual.w - sign * expected.w) <= tol;
  };
  if (near(1.0f) || near(-1.0f)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not the rotation "
                                       << ::testing::PrintToString(expected);
}

// Same heading modulo 360.
inline ::testing::AssertionResult NearAngle(float actual, float expected, float tol = 1e-3f) {
  // Comparing the wrapped difference makes 359.9995 and 0 count as near, 0.0005 apart.
  if (std::fabs(Mathf::DeltaAngle(actual, expected)) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not the angle " << expected;
}

// The dot product is the squared length, so no square root is needed and the length itself may be
// off by about half the tolerance.
inline bool IsUnit(Quaternion q) { return std::fabs(Quaternion::Dot(q, q) - 1.0f) < 1e-5f; }

}  // namespace eng::test
