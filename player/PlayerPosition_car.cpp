/*
 * Copies one way: Car is only read, and any movement RobotPos made of its own is overwritten.
 */
#include "player/PlayerPosition_car.h"

#include "engine/core/Transform.h"

ENG_NO_OPERATIONS(PlayerPosition_car, eng::Component)

void PlayerPosition_car::Update() {
  eng::Transform& robot = RobotPos->transform();
  const eng::Transform& car = Car->transform();
  robot.setPosition(car.position());
  robot.setRotation(car.rotation());
}
