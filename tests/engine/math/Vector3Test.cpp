/*
 * Fixes the behavior of Vector3 that callers may rely on: checked indexing, a left-handed cross
 * product, and defined results for zero-length input. Each test feeds literal vectors to one group
 * of operations. Results expected to be exact use EXPECT_EQ, and those that pass through a square
 * root or a division mostly use Near or a float tolerance.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "tests/engine/math/MathApprox.h"

namespace eng {
namespace {

using test::Near;

// Component-wise products go through Scale only.
template <typename T>
concept Multipliable = requires(T a, T b) { a * b; };
// Adding an operator* that takes two vectors stops this file from compiling.
static_assert(!Multipliable<Vector3>);

TEST(Vector3Test, IndexReadsWritesAndRejectsOutOfRange) {
  Vector3 v(1.0f, 2.0f, 3.0f);
  v[1] = 5.0f;
  // Indexing through a const reference covers reads on a vector that may not be changed, including
  // their range check.
  const Vector3& c = v;
  EXPECT_EQ(c[0], 1.0f);
  EXPECT_EQ(c[1], 5.0f);
  EXPECT_EQ(c[2], 3.0f);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(c[-1], std::out_of_range);
}

TEST(Vector3Test, NormalizedKeepsZeroAtZero) {
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  // The length 1e-7 is not zero but counts as too short to give a direction, so the result is zero
  // and not (1, 0, 0).
  EXPECT_EQ(Vector3(1e-7f, 0.0f, 0.0f).normalized(), Vector3::zero());
  EXPECT_TRUE(Near(Vector3(0.0f, 3.0f, 4.0f).normalized(), {0.0f, 0.6f, 0.8f}, 1e-6f));
  Vector3 v(0.0f, 0.0f, -2.0f);
  v.Normalize();
  EXPECT_EQ(v, Vector3::back());
}

TEST(Vector3Test, CrossFollowsLeftHandedAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  // Swapping the operands flips the sign: up x forward is right, so forward x up is left.
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::up()), Vector3::left());
}

TEST(Vector3Test, AngleInDegrees) {
  struct Case {
    Vector3 from, to;
    float degrees;
  };
  // The last pair is 1e-4 radians apart, about 0.0057 degrees. The cosine of that rounds to 1 in
  // float, so an arccosine of a float dot product would give 0 and miss the tolerance.
  const Case cases[] = {
      {Vector3::right(), Vector3::up(), 90.0f},
      {Vector3::forward(), Vector3::back(), 180.0f},
      {Vector3(2.0f, 0.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f), 45.0f},
      {Vector3::forward(), Vector3::forward() * 3.0f, 0.0f},
      {Vector3::zero(), Vector3::up(), 0.0f},
      {Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f, 1e-4f, 0.0f), 1e-4f * Mathf::Rad2Deg},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-4f) << testing::PrintToString(c.to);
}

TEST(Vector3Test, MoveTowardsStopsAtTarget) {
  const Vector3 target(10.0f, 0.0f, 0.0f);
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), target, 4.0f), {4.0f, 0.0f, 0.0f}));
  // One unit remains and the step is 4, so the move ends on the target instead of at x = 13.
  EXPECT_EQ(Vector3::MoveTowards(Vector3(9.0f, 0.0f, 0.0f), target, 4.0f), target);
  // With no distance left there is no direction to divide out, and the target must come back
  // unchanged.
  EXPECT_EQ(Vector3::MoveTowards(target, target, 1.0f), target);
}

TEST(Vector3Test, LerpClampsUnclampedExtrapolates) {
  const Vector3 a = Vector3::zero(), b(2.0f, 4.0f, 6.0f);
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(Vector3::Lerp(a, b, -2.0f), a);
  EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(4.0f, 8.0f, 12.0f));
}

TEST(Vector3Test, ProjectionsAndClampMagnitude) {
  const Vector3 v(3.0f, 4.0f, 5.0f);
  // The length of the axis must cancel out: the dot product is 8, divided by the squared length 4
  // gives 2, and 2 * (0, 2, 0) is (0, 4, 0).
  EXPECT_EQ(Vector3::Project(v, Vector3::up() * 2.0f), Vector3(0.0f, 4.0f, 0.0f));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3.0f, 0.0f, 5.0f));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0.0f, 0.0f, 10.0f), 2.0f), {0.0f, 0.0f, 2.0f}));
  EXPECT_EQ(Vector3::ClampMagnitude(v, 100.0f), v);
}

TEST(Vector3Test, ComponentWiseHelpers) {
  const Vector3 a(1.0f, -2.0f, 3.0f), b(-1.0f, 5.0f, 2.0f);
  EXPECT_EQ(Vector3::Scale(a, b), Vector3(-1.0f, -10.0f, 6.0f));
  EXPECT_EQ(Vector3::Min(a, b), Vector3(-1.0f, -2.0f, 2.0f));
  EXPECT_EQ(Vector3::Max(a, b), Vector3(1.0f, 5.0f, 3.0f));
  EXPECT_EQ(a + b - b, a);
  EXPECT_EQ(2.0f * a / 2.0f, a);
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero(), Vector3(0.0f, 3.0f, 4.0f)), 5.0f);
  EXPECT_TRUE(a.isFinite());
  EXPECT_FALSE(Vector3(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f).isFinite());
  EXPECT_FALSE(Vector3(0.0f, Mathf::Infinity, 0.0f).isFinite());
}

}  // namespace
}  // namespace eng
