/*
 * Draws its random numbers from one generator state shared by the whole program. The state is
 * seeded on first use or replaced by InitState, and next() steps it once per draw, so a draw made
 * by one caller shifts what later callers get.
 */
#include "engine/math/Random.h"

#include <algorithm>

namespace eng {
namespace {
struct State {
  uint32_t s[4];
};

uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

State seeded(int seed) {
  // The uint32_t cast stops sign extension: seed -1 becomes 4294967295.
  uint64_t x = static_cast<uint32_t>(seed);
  const uint64_t a = splitmix64(x), b = splitmix64(x);
  State st{{static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
            static_cast<uint32_t>(b >> 32)}};
  if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;  // the one state that never moves
  return st;
}

State& state() {
  static State st = seeded(Random::kDefaultSeed);
  return st;
}

constexpr uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t next() {
  uint32_t* s = state().s;
  const uint32_t result = rotl(s[1] * 5, 7) * 9;
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotl(s[3], 11);
  return result;
}
}  // namespace

void Random::InitState(int seed) { state() = seeded(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  // Equal bounds return without a draw, so the sequence does not advance.
  if (minInclusive == maxExclusive) return minInclusive;
  const int64_t lo = std::min(minInclusive, maxExclusive), hi = std::max(minInclusive, maxExclusive);
  const uint64_t span = static_cast<uint64_t>(hi - lo);
  // Scales 32 random bits by multiply and shift: with span 10, a draw of 2147483648 gives 5.
  const int64_t step = static_cast<int64_t>((static_cast<uint64_t>(next()) * span) >> 32);  // in [0, span)
  // Reversed bounds count down: (5, 2) gives 5, 4 or 3.
  return static_cast<int>(minInclusive < maxExclusive ? minInclusive + step : minInclusive - step);
}

float Random::value() { return static_cast<float>(next() >> 8) * (1.0f / 16777215.0f); }

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = value();
  const float v = minInclusive + (maxInclusive - minInclusive) * t;
  // Rounding can push v just past an end.
  return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

Vector3 Random::insideUnitSphere() {
  // Redraws points that fall outside the sphere, so a call may use more than three draws.
  for (;;) {
    Vector3 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace eng
