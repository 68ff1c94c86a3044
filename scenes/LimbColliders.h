#pragma once
// Scene glue for a robot limb built of several colliders: `limb` is the
// capsule its controller switches on for a blow, and every late update the
// limb's `segments` (the arm's upper arm, forearm and fist) follow it, so in
// the frame a blow starts or ends the whole limb is live or not before the
// next physics step. A missing limb leaves the segments off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider;
}  // namespace eng

namespace scenes {

class LimbColliders : public eng::Component {
  ENG_COMPONENT(LimbColliders)
 public:
  eng::Ref<eng::Collider> limb;  // the capsule the controller switches
  std::vector<eng::Ref<eng::Collider>> segments;

  void LateUpdate() override;
};

}  // namespace scenes
