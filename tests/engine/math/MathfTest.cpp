/*
 * Pins down the scalar helpers with worked values: clamping, blending, angle wrapping, stepping,
 * rounding and smoothing. Results that should be exact use EXPECT_EQ, and those that pass through
 * wrapping or repeated steps mostly use a tolerance. The edge cases are t outside 0..1, equal
 * ends, negative input and a zero time step.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathApprox.h"

namespace eng {
namespace {

TEST(MathfTest, ClampPicksBoundsAndKeepsInside) {
  EXPECT_EQ(Mathf::Clamp(-1.5f, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(Mathf::Clamp(0.25f, 0.0f, 1.0f), 0.25f);
  EXPECT_EQ(Mathf::Clamp(7.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp(-3, 0, 10), 0);
  EXPECT_EQ(Mathf::Clamp(12, 0, 10), 10);
  // Integer arguments must pick an integer overload; a float result would still pass the equality
  // checks above.
  static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 10)), int>);
  // Mixed float and int arguments use the float form.
  EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

TEST(MathfTest, LerpClampsAndUnclampedExtrapolates) {
  EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.5f), 15.0f);
  EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
  EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  // Equal ends leave no range to divide by, and the result is 0 rather than NaN.
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

struct AngleCase {
  float a, b, t, lerped, delta;
};

TEST(MathfTest, AnglesGoTheShortWayAcrossZero) {
  // The delta is the signed short way from a to b, and the blend is a + delta * t without
  // wrapping. So 350 to 10 has delta 20 and passes through 360 at half way, and -170 to 170 has
  // delta -20 and ends at -190, not 170.
  const AngleCase cases[] = {
      {350.0f, 10.0f, 0.5f, 360.0f, 20.0f},
      {10.0f, 350.0f, 0.5f, 0.0f, -20.0f},
      {0.0f, 270.0f, 0.5f, -45.0f, -90.0f},
      {-170.0f, 170.0f, 1.0f, -190.0f, -20.0f},
      {30.0f, 30.0f + 720.0f, 0.5f, 30.0f, 0.0f},
      {0.0f, 90.0f, 2.0f, 90.0f, 90.0f},  // t clamps
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.lerped, 1e-3f) << c.a << " -> " << c.b;
    EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-3f) << c.a << " -> " << c.b;
  }
  // Both ways round are equally long at a half turn; the positive one is chosen.
  EXPECT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
}

TEST(MathfTest, RepeatAndPingPongWrap) {
  EXPECT_NEAR(Mathf::Repeat(7.5f, 3.0f), 1.5f, 1e-5f);
  // A negative input wraps up into the range, unlike fmod, which would keep the sign and give
  // -0.5.
  EXPECT_NEAR(Mathf::Repeat(-0.5f, 3.0f), 2.5f, 1e-5f);
  EXPECT_NEAR(Mathf::PingPong(1.0f, 3.0f), 1.0f, 1e-5f);
  // The value runs up to 3 and back over a period of 6: 4 is one past the top, giving 2, and 7 is
  // one into the next period, giving 1.
  EXPECT_NEAR(Mathf::PingPong(4.0f, 3.0f), 2.0f, 1e-5f);
  EXPECT_NEAR(Mathf::PingPong(7.0f, 3.0f), 1.0f, 1e-5f);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  // The remaining distance of 1 is less than the step of 3, so the result is the target itself.
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(11.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // When the step covers the gap the target comes back as given, 10 and not 370.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(MathfTest, SignApproximatelyAndRounding) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  // The tolerance grows with the size of the values: 0.5 is small beside a million, yet near zero
  // even 1e-7 counts as different.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));
  // Ties go to the even neighbour, so 2.5 rounds down and 3.5 rounds up.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::RoundToInt(-1.6f), -2);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
  EXPECT_EQ(Mathf::Abs(-3), 3);
  EXPECT_EQ(Mathf::Min(2, 3), 2);
  EXPECT_EQ(Mathf::Max(0.5f, 1), 1.0f);
}

TEST(MathfTest, SmoothStepEasesBetweenEnds) {
  EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.0f), 2.0f);
  EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.5f), 3.0f);
  EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 5.0f), 4.0f);
  // The cubic 3t^2 - 2t^3 gives 0.028 at 0.1.
  EXPECT_LT(Mathf::SmoothStep(0.0f, 1.0f, 0.1f), 0.1f);  // slow start
}

TEST(MathfTest, SmoothDampSettlesOnTargetWithoutOvershoot) {
  float value = 0.0f, velocity = 0.0f;
  for (int frame = 0; frame < 300; ++frame) {
    // The velocity is passed by reference and carries the motion from call to call, so the same
    // variable must be used throughout. The 300 frames cover five seconds.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeedAndZeroStep) {
  float value = 0.0f, velocity = 0.0f;
  const float dt = 1.0f / 60.0f;
  for (int frame = 0; frame < 30; ++frame) {
    const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.5f, 2.0f, dt);
    // A top speed of 2 allows about 0.033 per frame; the small extra covers float rounding.
    EXPECT_LE(next - value, 2.0f * dt + 1e-4f);
    value = next;
  }
  // A zero step must change neither the value nor the velocity, which is set to a known number so
  // that this can be checked exactly.
  velocity = 1.5f;
  EXPECT_EQ(Mathf::SmoothDamp(value, 100.0f, velocity, 0.5f, 2.0f, 0.0f), value);
  EXPECT_EQ(velocity, 1.5f);
}

}  // namespace
}  // namespace eng
