#pragma once
// Scene glue standing in for an animator controller's transition: every
// frame, while the animator bool `parameter` is true the animator of its own
// object plays `state` (started once when the bool turns true), and while it
// is false `idle`. The clip of `state` carries the events the scene needs.
#include <string>

#include "engine/core/Component.h"

namespace scenes {

class AnimatorBoolState : public eng::Component {
  ENG_COMPONENT(AnimatorBoolState)
 public:
  std::string parameter;
  std::string state;
  std::string idle = "Idle";

  void Update() override;
};

}  // namespace scenes
