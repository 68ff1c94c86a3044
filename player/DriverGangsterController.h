#pragma once
// On the fist driver "Driver1_Fighter": touching the robot plays
// "fist_fight_A" on its own animator and stops its chase (goal follower off).
#include "engine/core/Component.h"

class DriverGangsterController : public eng::Component {
  ENG_COMPONENT(DriverGangsterController)
 public:
  void OnCollisionEnter(const eng::Collision& c) override;
};
