#pragma once
// On a drivable car while the robot rides it: every frame RobotPos takes the
// world position, then the world rotation, of Car.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerPosition_car : public eng::Component {
  ENG_COMPONENT(PlayerPosition_car)
 public:
  eng::Ref<eng::GameObject> Car, RobotPos;

  void Update() override;
};
