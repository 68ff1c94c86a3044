#pragma once
// Static facade over the current world's Physics2DWorld.
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace eng {

class Physics2D {
 public:
  static constexpr int kAllLayers = ~0;
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);

  // Closest hit along the ray (direction of any non-zero length). The layer
  // mask is applied per fixture during the cast; triggers (sensors) count only
  // with includeTriggers. A ray starting inside a box does not hit that box
  // (Box2D's rule); one starting inside a circle does not hit the circle.
  // An empty hit (false) when nothing is hit.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Mathf::Infinity,
                              int layerMask = kDefaultRaycastLayers, bool includeTriggers = false);
};

}  // namespace eng
