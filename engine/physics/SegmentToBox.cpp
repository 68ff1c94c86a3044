#include "engine/physics/SegmentToBox.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace eng {

SegmentBoxClosest SegmentToBox(const Vector3& from, const Vector3& to, const Vector3& half) {
  const Vector3 d = to - from;
  // The pieces' ends: 0, the crossings inside the segment in order, 1.
  float cuts[8] = {0.0f};
  int n = 1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) continue;
    for (const float plane : {-half[i], half[i]}) {
      const float t = (plane - from[i]) / d[i];
      if (t > 0.0f && t < 1.0f) cuts[n++] = t;
    }
  }
  for (int i = 2; i < n; ++i)
    for (int j = i; j > 1 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  cuts[n++] = 1.0f;

  SegmentBoxClosest best;
  best.distance2 = std::numeric_limits<float>::infinity();
  float flat = std::numeric_limits<float>::infinity();  // the lowest of the flat pieces
  for (int k = 0; k + 1 < n; ++k) {
    const float lo = cuts[k], hi = cuts[k + 1];
    if (k > 0 && !(hi > lo)) continue;
    // Which side of each slab the piece lies on, from its middle; the
    // squared distance is a t^2 + 2 b t + c over the piece.
    const Vector3 mid = from + d * ((lo + hi) * 0.5f);
    float a = 0.0f, b = 0.0f;
    for (int i = 0; i < 3; ++i) {
      if (mid[i] > half[i]) {
        a += d[i] * d[i];
        b += d[i] * (from[i] - half[i]);
      } else if (mid[i] < -half[i]) {
        a += d[i] * d[i];
        b += d[i] * (from[i] + half[i]);
      }
    }
    const float t = a > 0.0f ? std::clamp(-b / a, lo, hi) : lo;
    const Vector3 p = from + d * t;
    const Vector3 q{std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y),
                    std::clamp(p.z, -half.z, half.z)};
    const float d2 = (p - q).sqrMagnitude();
    if (!(a > 0.0f) && (k == 0 || hi > lo)) flat = std::min(flat, d2);
    if (d2 < best.distance2) {
      best.distance2 = d2;
      best.along = t;
      best.onSegment = p;
      best.onBox = q;
    }
  }
  // A flat piece as near as the nearest point (up to rounding) makes a stretch.
  best.unique = !(flat <= best.distance2 * (1.0f + 1e-4f) + 1e-10f);
  return best;
}

}  // namespace eng
