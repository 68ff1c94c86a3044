#pragma once
// Turns its own object to the runner's heading.
// - Start: SwatControllertest.yRotation = 0.
// - Every frame: local rotation = yaw yRotation degrees, no pitch or roll.
// Place it on the runner body, or on a model whose parent does not turn.
#include "engine/core/Component.h"

class CharshadowRotation : public eng::Component {
  ENG_COMPONENT(CharshadowRotation)
 public:
  void Start() override;
  void Update() override;
};
