/*
 * Keeps two objects at one world position, with the car leading. Rotation is left alone.
 */
#include "player/PlayerPosition_qx08.h"

#include "engine/core/Transform.h"
#include "filler/FillerProgram.h"

const eng::ClassInfo& PlayerPosition_qx08::StaticClass() {
  static const eng::ClassInfo info("PlayerPosition_qx08",
                                   {
                                       eng::Op("RunHostPattern", &PlayerPosition_qx08::RunHostPattern),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

void PlayerPosition_qx08::Update() {
  eng::Transform& robot = RobotPos->transform();
  eng::Transform& car = Car->transform();
  // With RobotPos at z 0 and a child Car at z 2, this moves RobotPos to 2 and carries Car to 4;
  // the next line brings Car back to 2. Without it the pair would creep forward every frame.
  robot.setPosition(car.position());
  car.setPosition(robot.position());
}

void PlayerPosition_qx08::RunHostPattern() { filler::RunHostPattern(*this, filler::Host::PlayerPosition_qx08); }
