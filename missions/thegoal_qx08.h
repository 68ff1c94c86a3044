#pragma once
// Goal follower: every frame while enabled, takes the navigation agent of its
// own object into `agent` and sets its destination to `goal`'s world
// position. No arrival test: the agent's own stopping rules apply, and the
// renewal each frame makes it follow a moving goal. Switching this off only
// stops the renewals; the agent keeps its last destination. Without a goal
// (or an agent) nothing is sent.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"

class thegoal_qx08 : public eng::Component {
  ENG_COMPONENT(thegoal_qx08)
 public:
  // Scene-editor fields; other components write `goal`.
  eng::Ref<eng::Transform> goal;
  eng::Ref<eng::NavAgent> agent;

  void Update() override;

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();
};
