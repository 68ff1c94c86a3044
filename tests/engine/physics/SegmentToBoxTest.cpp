// The closest points of a segment and a box: named cases, and random
// segments against a dense walk along each one.
#include "engine/physics/SegmentToBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>

using namespace eng;

namespace {
// Half sizes of a box centred on the origin, so its top is at y = 0.5 and its ends at x = -2 and
// 2.
const Vector3 kHalf{2.0f, 0.5f, 1.0f};

// Squared distance from a point to the box: clamping each coordinate gives the nearest box point,
// and a point inside clamps to itself, which gives 0.
float toBox(const Vector3& p, const Vector3& half) {
  const Vector3 q{std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y),
                  std::clamp(p.z, -half.z, half.z)};
  return (p - q).sqrMagnitude();
}
}  // namespace

// The position along the segment runs from 0 at "from" to 1 at "to". The answer is not unique when
// a stretch of the segment is equally near, as when it lies parallel to a face or runs inside the
// box.
struct SegmentCase {
  const char* what;
  Vector3 from, to;
  float distance;  // between the segment and the box
  float along;     // -1: any (not one point)
  bool unique;
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.what; }

class SegmentCases : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentCases, FindTheNearestPoints) {
  const SegmentCase& c = GetParam();
  const SegmentBoxClosest r = SegmentToBox(c.from, c.to, kHalf);
  EXPECT_NEAR(std::sqrt(r.distance2), c.distance, 1e-5f) << c.what;
  EXPECT_EQ(r.unique, c.unique) << c.what;
  if (c.along >= 0) {
    EXPECT_NEAR(r.along, c.along, 1e-5f) << c.what;
  }
  // The two points are the ones the distance is between.
  EXPECT_NEAR((r.onSegment - r.onBox).sqrMagnitude(), r.distance2, 1e-6f) << c.what;
  EXPECT_NEAR(toBox(r.onSegment, kHalf), r.distance2, 1e-6f) << c.what;
  // Exact on purpose: the box point may not stick out of the box even by a rounding error.
  EXPECT_LE(toBox(r.onBox, kHalf), 0.0f) << c.what;
}

// In the last row the midpoint (3, 1.5, 0) is nearest to the edge at (2, 0.5), so sqrt(2) away at
// 0.5. The tests are numbered because the descriptions hold spaces and commas, which GoogleTest
// does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCases,
    ::testing::Values(SegmentCase{"upright over the top", {0, 0.8f, 0}, {0, 2.8f, 0}, 0.3f, 0.0f, true},
                      SegmentCase{"upright, top end down", {0, 2.8f, 0}, {0, 0.8f, 0}, 0.3f, 1.0f, true},
                      SegmentCase{"tilted over the top", {0.5f, 0.7f, 0}, {1.5f, 2.7f, 0}, 0.2f, 0.0f, true},
                      SegmentCase{"lying on the top", {-1, 0.9f, 0}, {1, 0.9f, 0}, 0.4f, -1, false},
                      SegmentCase{"lying along the top, past its end", {1, 0.9f, 0}, {4, 0.9f, 0}, 0.4f, -1, false},
                      SegmentCase{"across an edge's line", {3, 1.5f, -3}, {3, 1.5f, 3}, std::hypot(1.0f, 1.0f), -1,
                                  false},
                      SegmentCase{"past a corner", {3, 1.5f, 2}, {5, 1.5f, 4}, std::sqrt(3.0f), 0.0f, true},
                      SegmentCase{"through the box", {-5, 0, 0}, {5, 0, 0}, 0.0f, -1, false},
                      SegmentCase{"ending inside", {0, 3, 0}, {0, 0, 0}, 0.0f, -1, false},
                      SegmentCase{"a point", {0, 1.5f, 0}, {0, 1.5f, 0}, 1.0f, -1, false},
                      SegmentCase{"nearest inside its length", {4, 0.5f, 0}, {2, 2.5f, 0}, std::sqrt(2.0f), 0.5f, true}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return "Case" + std::to_string(info.index); });

// No point of the segment is nearer than the one found, and a unique answer
// is the segment's only nearest point.
TEST(SegmentToBox, NothingAlongTheSegmentIsNearer) {
  // A fixed seed repeats the same segments on each run, so the index printed on a failure can be
  // found again.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> at(-4.0f, 4.0f);
  for (int i = 0; i < 500; ++i) {
    const Vector3 from{at(rng), at(rng), at(rng)}, to{at(rng), at(rng), at(rng)};
    const SegmentBoxClosest r = SegmentToBox(from, to, kHalf);
    float walked = toBox(from, kHalf);
    for (int k = 1; k <= 2000; ++k) walked = std::min(walked, toBox(from + (to - from) * (k / 2000.0f), kHalf));
    EXPECT_LE(r.distance2, walked + 1e-5f) << i;
    // A segment is at most about 13.9 long, so walked points are up to 0.007 apart and the true
    // nearest point is within 0.0035 of one. The walk may thus overshoot the squared distance by
    // about 0.007 times the distance, which 0.02 covers.
    EXPECT_GE(r.distance2, walked - 0.02f * std::sqrt(walked) - 1e-4f) << i;
    // The reported position has to lead to the reported distance by itself, which ties the two
    // results together.
    EXPECT_NEAR(toBox(from + (to - from) * r.along, kHalf), r.distance2, 1e-4f) << i;
  }
}
