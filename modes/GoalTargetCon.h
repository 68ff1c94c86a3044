#pragma once
// A race waypoint: any collider entering hands the goal follower on its own
// object `nxttarget` as its new goal (an object without a follower is
// ignored). It stays armed, so every dog that passes gets the same target.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class GoalTargetCon : public eng::Component {
  ENG_COMPONENT(GoalTargetCon)
 public:
  // Scene-editor field.
  eng::Ref<eng::Transform> nxttarget;

  void OnTriggerEnter(eng::Collider& other) override;
};
