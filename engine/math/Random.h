#pragma once
// Seeded pseudo-random numbers for game code: one shared generator
// (xoshiro128**, its state filled from the seed by splitmix64).
//
// Rules:
// - Deterministic: a seed gives the same sequence on every machine and run.
//   Program start (eng::ResetProgram) seeds it with kDefaultSeed, so every
//   test case and every fresh run sees the same sequence.
// - Range(int a, int b): a inclusive, b exclusive; a == b gives a; a > b
//   gives a value in (b, a].
// - Range(float a, float b): both ends inclusive, in either order.
// - value(): in [0, 1], both ends included.
// - insideUnitSphere(): a point in or on the unit sphere, uniform in volume.
#include <cstdint>

#include "engine/math/Vector3.h"

namespace eng {

struct Random {
  static constexpr int kDefaultSeed = 0;

  static void InitState(int seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static Vector3 insideUnitSphere();
};

}  // namespace eng
