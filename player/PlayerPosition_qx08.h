#pragma once
// Pins the robot to a car while it rides: every frame RobotPos takes the
// world position of Car, then Car takes the world position of RobotPos (a
// Car below RobotPos so loses its offset). The static isCar tells whether the robot is in its car form; the
// robot's transformation writes it, the robot enemies read it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class PlayerPosition_qx08 : public eng::Component {
  ENG_COMPONENT(PlayerPosition_qx08)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> Car, RobotPos;

  void Update() override;

  // True while the robot is in car form.
  static inline eng::Static<bool> isCar{false};

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();
};
