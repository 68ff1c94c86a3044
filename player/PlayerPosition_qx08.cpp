#include "player/PlayerPosition_qx08.h"

#include "engine/core/Transform.h"

ENG_NO_OPERATIONS(PlayerPosition_qx08, eng::Component)

void PlayerPosition_qx08::Update() {
  eng::Transform& robot = RobotPos->transform();
  eng::Transform& car = Car->transform();
  robot.setPosition(car.position());
  car.setPosition(robot.position());
}
