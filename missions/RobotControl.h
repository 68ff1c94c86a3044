#pragma once
// Every frame: takes its object's animator into `animator` and sets its bool
// "walk" to true.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RobotControl : public eng::Component {
  ENG_COMPONENT(RobotControl)
 public:
  eng::Ref<eng::Animator> animator;
  void Update() override;
};
