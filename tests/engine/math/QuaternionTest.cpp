/*
 * Fixes the rotation conventions and edge cases of Quaternion. The early tests settle the turning
 * direction of each axis and the order of products; later ones build on these by using Euler
 * results as the expected rotations. Comparisons usually go through SameRotation, because q and -q
 * describe the same turn. Degenerate inputs such as zero vectors, opposite directions and gimbal
 * lock must give usable rotations instead of NaN.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathApprox.h"

namespace eng {
namespace {

using test::IsUnit;
using test::Near;
using test::NearAngle;
using test::SameRotation;

TEST(QuaternionTest, EulerTurnsAboutEachAxis) {
  struct Case {
    Vector3 euler, in, out;
  };
  // Each row fixes a sign: a positive turn about y takes forward to right, about x takes forward
  // to down, and about z takes right to up. Flipping one would break code that relies on these
  // directions.
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{0, 90, 0}, Vector3::right(), Vector3::back()},
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{90, 0, 0}, Vector3::up(), Vector3::forward()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{0, 0, 90}, Vector3::up(), Vector3::left()},
      {{0, 180, 0}, Vector3::forward(), Vector3::back()},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << testing::PrintToString(c.euler);
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  const Quaternion combined = Quaternion::Euler(30, 45, 60);
  // The right-hand factor acts first, so reading from the right gives z, x, y.
  const Quaternion byAxis = Quaternion::Euler(0, 45, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 60);
  EXPECT_TRUE(SameRotation(combined, byAxis));
  // These angles give a different rotation in the reverse order, so the check above really depends
  // on the order.
  const Quaternion otherOrder = Quaternion::Euler(0, 0, 60) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 45, 0);
  EXPECT_FALSE(SameRotation(combined, otherOrder));
}

TEST(QuaternionTest, ProductAppliesRightHandSideFirst) {
  const Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
  // forward -> down (pitch), and down stays down under yaw.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down()));
  // forward -> right (yaw), and right stays right under pitch.
  EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right()));
  EXPECT_TRUE(SameRotation(yaw * Quaternion::Inverse(yaw), Quaternion::identity()));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 in, expected;
  };
  // Angles come back in 0..360, so -30 returns as 330 and 400 as 40. An x of 89 or 271 lies one
  // degree from straight down or up, just outside gimbal lock, and must still return all three
  // angles.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{10, 350, 200}, {10, 350, 200}},
      {{-30, -45, -60}, {330, 315, 300}},
      {{89, 10, 20}, {89, 10, 20}},
      {{271, 100, 5}, {271, 100, 5}},
      {{0, 400, 0}, {0, 40, 0}},
      {{45, 179.5f, 359.5f}, {45, 179.5f, 359.5f}},
  };
  for (const auto& c : cases) {
    const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    // Angles are compared modulo 360, since rounding may turn a 0 into a value just below 360.
    EXPECT_TRUE(NearAngle(e.x, c.expected.x) && NearAngle(e.y, c.expected.y) && NearAngle(e.z, c.expected.z))
        << testing::PrintToString(c.in) << " came back as " << testing::PrintToString(e);
  }
}

TEST(QuaternionTest, EulerAnglesStayInRangeAndRebuildTheRotation) {
  // X past 90 and gimbal lock come back as other angles for the same turn.
  const Vector3 inputs[] = {{120, 0, 0}, {90, 30, 20}, {-90, 10, 70}, {180, 45, 0}, {0, -0.0001f, 0}};
  for (const Vector3 in : inputs) {
    const Quaternion q = Quaternion::Euler(in);
    const Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-3f)) << testing::PrintToString(in);
  }
  // With x at 90, y and z turn about the same line and only their difference counts. The z part is
  // folded into y, so (90, 30, 20) is the same turn as (90, 10, 0).
  EXPECT_EQ(Quaternion::Euler(90, 30, 20).eulerAngles().z, 0.0f);
}

TEST(QuaternionTest, AngleAxisRoundTrip) {
  // The axis has length 2 on purpose: it must be normalised, or the angle and the unit length
  // would be wrong.
  const Quaternion q = Quaternion::AngleAxis(70, Vector3(0, 2, 0));
  EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 70, 0)));
  float angle = 0;
  Vector3 axis;
  q.ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::up()));
  // No turn has no axis of its own, so a fixed one, right, is returned with the angle 0. In the
  // other direction, a zero axis gives the identity.
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::right());
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, LookRotationAimsForwardAndKeepsUpUp) {
  // None of these is exactly vertical, so up and right are well defined. The last is almost
  // straight down, where the sideways direction comes from a very small cross product.
  const Vector3 directions[] = {
      Vector3::forward(), Vector3::right(), Vector3::back(), {1, 1, 1}, {0.3f, -2, 0.5f}, {0, -1, 0.001f},
  };
  for (const Vector3 dir : directions) {
    const Quaternion q = Quaternion::LookRotation(dir);
    EXPECT_TRUE(IsUnit(q));
    EXPECT_TRUE(Near(q * Vector3::forward(), dir.normalized())) << testing::PrintToString(dir);
    const Vector3 up = q * Vector3::up();
    // Up leans towards the world's up and is square to the view direction; with a level right
    // axis, that leaves one possible rotation.
    EXPECT_GT(up.y, 0.0f) << testing::PrintToString(dir);
    EXPECT_NEAR(Vector3::Dot(up, dir.normalized()), 0.0f, 1e-4f);
    // Right stays level: no roll.
    EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-4f);
  }
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
  // Here the given up is already square to the direction, so it must be met exactly, which rolls
  // the view.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::right()));
}

TEST(QuaternionTest, LookRotationEdgeCases) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // These directions are parallel to the default up, so it cannot settle the roll. Only the aim
  // and the unit length are checked; the roll is left open.
  for (const Vector3 dir : {Vector3::up(), Vector3::down(), Vector3::up() * 5.0f}) {
    const Quaternion q = Quaternion::LookRotation(dir);
    EXPECT_TRUE(IsUnit(q)) << testing::PrintToString(dir);
    EXPECT_TRUE(Near(q * Vector3::forward(), dir.normalized())) << testing::PrintToString(dir);
  }
  // A zero up vector gives no roll either, and the aim must still hold.
  const Quaternion zeroUp = Quaternion::LookRotation(Vector3::right(), Vector3::zero());
  EXPECT_TRUE(Near(zeroUp * Vector3::forward(), Vector3::right()));
}

TEST(QuaternionTest, FromToRotationMapsDirections) {
  struct Case {
    Vector3 from, to;
  };
  // Lengths differ in some rows because only direction matters. The opposite pairs have a zero
  // cross product and so need an axis chosen another way; the last row does this off the main
  // axes.
  const Case cases[] = {
      {Vector3::forward(), Vector3::right()},
      {Vector3::up(), {1, 1, 0}},
      {{2, 0, 0}, {0, 0, 5}},
      {Vector3::forward(), Vector3::forward()},
      {Vector3::forward(), Vector3::back()},
      {Vector3::up(), Vector3::down()},
      {Vector3::right(), Vector3::left()},
      {{1, 2, 3}, {-2, -4, -6}},
  };
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(IsUnit(q));
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()))
        << testing::PrintToString(c.from) << " -> " << testing::PrintToString(c.to);
  }
  // Turning round keeps the world up axis.
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()), Quaternion::Euler(0, 180, 0)));
  // A zero vector has no direction to turn from, so the result is no turn.
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, SlerpAndLerpClampT) {
  const Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
  // Both functions share one signature, so the same checks run through a function pointer. They
  // agree at 0.5 by symmetry, which is why the quarter point is checked for Slerp alone.
  for (auto blend : {&Quaternion::Slerp, &Quaternion::Lerp}) {
    EXPECT_TRUE(SameRotation(blend(a, b, -1.0f), a));
    EXPECT_TRUE(SameRotation(blend(a, b, 0.0f), a));
    EXPECT_TRUE(SameRotation(blend(a, b, 1.0f), b));
    EXPECT_TRUE(SameRotation(blend(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(blend(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(IsUnit(blend(a, b, 0.3f)));
  }
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
  // Without the clamp, t = 2 carries the 90 degree turn on to 180.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
}

TEST(QuaternionTest, BlendsTakeTheShortWay) {
  // From 10 to 350 the short way is 20 degrees through 0, so the middle is the identity; the long
  // way would give 180.
  const Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 350, 0);
  // The same rotation with all signs reversed. A blend that ignored the sign would take the long
  // way for one of the two.
  const Quaternion flipped(-b.x, -b.y, -b.z, -b.w);
  for (const Quaternion to : {b, flipped}) {
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, to, 0.5f), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, to, 0.5f), Quaternion::identity()));
  }
}

TEST(QuaternionTest, AngleAndRotateTowards) {
  const Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)), 0.0f, 1e-3f);
  // The cosine of half this angle rounds to 1 in a float, so an angle taken from the dot product
  // alone would come out as 0.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0.01f, 0, 0)), 0.01f, 1e-4f);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 10.0f), Quaternion::Euler(0, 10, 0)));
  // A step larger than the 90 degrees left stops at the target. In the next check the angle is 0,
  // which must not lead to a division by it.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 500.0f), b));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(b, b, 5.0f), b));
}

TEST(QuaternionTest, NormalizeAndEquality) {
  EXPECT_TRUE(SameRotation(Quaternion(0, 0, 0, 3).normalized(), Quaternion::identity()));
  // A zero quaternion has no length to divide by and becomes the identity.
  EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
  Quaternion q(0, 2, 0, 2);
  q.Normalize();
  EXPECT_TRUE(IsUnit(q));
  // The half angles are 45 and -135 degrees, whose sines and cosines have opposite signs, so
  // equality has to accept q and -q as the same rotation.
  EXPECT_TRUE(Quaternion::Euler(0, 90, 0) == Quaternion::AngleAxis(-270, Vector3::up()));
  EXPECT_FALSE(Quaternion::Euler(0, 90, 0) == Quaternion::Euler(0, 91, 0));
}

}  // namespace
}  // namespace eng
