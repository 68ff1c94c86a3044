#pragma once
// Holds its object's yaw at the runner's shared yaw.
// - Start: SwatControllertest::yRotation = 0.
// - Every frame: local rotation = yRotation degrees about the vertical axis,
//   no pitch, no roll.
#include "engine/core/Component.h"

class CharshadowRotation : public eng::Component {
  ENG_COMPONENT(CharshadowRotation)
 public:
  void Start() override;
  void Update() override;
};
