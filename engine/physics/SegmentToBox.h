#pragma once
// The closest points of a segment and a box, for the narrow phase.
//
// - The box is centred at the origin with its axes along the frame's and the
//   given half extents; the segment runs from `from` to `to` in that frame.
// - The squared distance to the box is convex along the segment and a
//   quadratic between the fractions where the segment crosses a face's
//   plane; each piece's lowest point is worked out and the lowest kept (the
//   first of equal ones).
// - `unique` is false when the lowest piece is flat: the segment runs
//   parallel to the face (or edge) it is nearest to, or has no length, so
//   every point of a stretch of it is as near as any.
#include "engine/math/Vector3.h"

namespace eng {

struct SegmentBoxClosest {
  float distance2 = 0.0f;  // 0: the segment meets the box
  float along = 0.0f;      // fraction from `from` of the segment's nearest point
  Vector3 onSegment, onBox;
  bool unique = true;
};

SegmentBoxClosest SegmentToBox(const Vector3& from, const Vector3& to, const Vector3& half);

}  // namespace eng
