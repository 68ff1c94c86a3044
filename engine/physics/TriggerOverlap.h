#pragma once
// The narrow phase of pairs with no contact response (a trigger on one side;
// engine/physics sources only). Such pairs are read only as overlapping or
// not, so they skip Bullet's contact generation and penetration depth:
// GJK's distance between the shapes' cores decides it, against the shapes'
// margins, as Bullet models the shapes (a box's faces where its size puts
// them, its edges rounded by its margin). That distance worked out directly
// (a sphere's centre or a capsule's axis against the other's, or against a
// box: SegmentToBox) settles the pairs plainly apart or plainly overlapping,
// by more than GJK's error, without it. The pair's manifold holds one
// point, at a negative distance, while the two overlap, and none otherwise.
// Pairs with a contact response, and box against box (Bullet's algorithm is
// exact there, so a box resting flush on a trigger's face stays outside it),
// keep Bullet's own algorithms.
#include <memory>

#include "engine/physics/BulletConvert.h"

namespace eng {

class TriggerOverlap {
 public:
  // Takes over the sphere and capsule pairs of the dispatcher; `config`
  // supplies the algorithms of pairs with a contact response.
  TriggerOverlap(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config);
  ~TriggerOverlap();
  TriggerOverlap(const TriggerOverlap&) = delete;
  TriggerOverlap& operator=(const TriggerOverlap&) = delete;

 private:
  struct CreateFunc;
  std::unique_ptr<CreateFunc> funcs_[3][3];
};

}  // namespace eng
