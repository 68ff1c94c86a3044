#pragma once
// On the fist driver "Driver1_Fighter": touching the robot shows its punch
// and plays "fist_fight_A" on cacarter2's animator.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DriverAttack : public eng::Component {
  ENG_COMPONENT(DriverAttack)
 public:
  eng::Ref<eng::GameObject> cacarter2, punch;

  void OnCollisionEnter(const eng::Collision& c) override;
};
