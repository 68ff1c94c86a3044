/*
 * Checks the shared random generator for repeatable sequences, range ends and even spread. The
 * statistical checks use thousands of draws with margins wide enough for normal scatter. Since the
 * generator is global, the draws in one test move it on for later ones.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Program.h"
#include "engine/math/Random.h"

namespace {
std::vector<float> draws(int n) {
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back(eng::Random::value());
  return out;
}
}  // namespace

TEST(Random, ProgramStartAndASeedGiveTheSameSequence) {
  // Taken before any reset, so the generator must still be in its starting state here.
  const std::vector<float> first = draws(32);
  eng::ResetProgram();
  EXPECT_EQ(draws(32), first) << "a fresh run sees the same numbers";
  eng::Random::InitState(eng::Random::kDefaultSeed);
  EXPECT_EQ(draws(32), first);
  eng::Random::InitState(42);
  const std::vector<float> other = draws(32);
  EXPECT_NE(other, first);
  eng::Random::InitState(42);
  EXPECT_EQ(draws(32), other);
}

TEST(Random, IntRangeExcludesItsUpperEnd) {
  struct Case {
    int a, b;
    int lo, hi;  // every value seen, inclusive
  };
  // The second argument is the excluded end even when it is the lower one: (5, 2) gives 3 to 5.
  // Equal ends give that value.
  const Case cases[] = {{0, 10, 0, 9}, {-5, 5, -5, 4}, {3, 3, 3, 3}, {5, 2, 3, 5}, {0, 1, 0, 0}, {-1, 0, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      int v = eng::Random::Range(c.a, c.b);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1)) << "every value turns up";
  }
  for (int i = 0; i < 1000; ++i) {
    // The width of this range does not fit in an int, so the subtraction must be done in a wider
    // or unsigned type.
    int v = eng::Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(Random, FloatRangeAndValueIncludeBothEnds) {
  struct Case {
    float a, b;
  };
  for (Case c : {Case{0.0f, 1.0f}, Case{-2.5f, 7.0f}, Case{3.0f, -1.0f}, Case{0.1f, 0.1f}}) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
    const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    // Each starts at the opposite end, so the first draw replaces it.
    float seenLo = hi, seenHi = lo;
    for (int i = 0; i < 5000; ++i) {
      float v = eng::Random::Range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      seenLo = std::min(seenLo, v);
      seenHi = std::max(seenHi, v);
    }
    // Draws must come within 1% of each end; for equal ends this demands an exact match.
    EXPECT_LE(seenLo - lo, (hi - lo) * 0.01f);
    EXPECT_LE(hi - seenHi, (hi - lo) * 0.01f);
  }
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    float v = eng::Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Random, InsideUnitSphereFillsTheBall) {
  double sx = 0, sy = 0, sz = 0;
  int outerShell = 0;
  const int n = 10000;
  for (int i = 0; i < n; ++i) {
    eng::Vector3 p = eng::Random::insideUnitSphere();
    ASSERT_LE(p.sqrMagnitude(), 1.0f);
    sx += p.x, sy += p.y, sz += p.z;
    if (p.magnitude() > 0.5f) ++outerShell;
  }
  EXPECT_NEAR(sx / n, 0.0, 0.03);
  EXPECT_NEAR(sy / n, 0.0, 0.03);
  EXPECT_NEAR(sz / n, 0.0, 0.03);
  // The inner half-radius ball holds 0.5^3 = 0.125 of the volume, leaving 0.875 outside. A radius
  // drawn evenly would give about 0.5.
  EXPECT_NEAR(static_cast<double>(outerShell) / n, 0.875, 0.02) << "uniform in volume";
}
