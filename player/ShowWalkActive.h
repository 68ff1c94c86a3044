#pragma once
// Zone that shows WalkActive when the robot leaves it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShowWalkActive : public eng::Component {
  ENG_COMPONENT(ShowWalkActive)
 public:
  eng::Ref<eng::GameObject> WalkActive;

  void OnTriggerExit(eng::Collider& other) override;
};
