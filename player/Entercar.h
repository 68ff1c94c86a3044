#pragma once
// The Enter and Exit buttons' operations.
// EnterCar: the player (tagged "Player") starts its run, its goal follower
// and navigation agent switch on, and NavTarget::TargetDoor shows: the robot
// runs to the door the enter zone chose.
// ExitCar: logs the ride, shows Enter and hides Exit, switches off the
// car's pins and exit rule (the car the ride began in, else the object named
// NavTarget::CarName, else none), then always puts the robot back on foot:
// panel and model shown, body free with gravity, capsule on, placed at
// (-5.2, 1.94, -7.8) in its parent's space, follower and agent off, car
// camera and driving panel hidden, steering and throttle at rest. 0.1 s
// later the body's rotation freezes again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Entercar : public eng::Component {
  ENG_COMPONENT(Entercar)
 public:
  eng::Ref<eng::GameObject> RobotPanel, CarPanel, MainCam, Robot, charshadow, EnterCarButton, ExitcarButton;

  void EnterCar();
  void ExitCar();
  void Entercar2() {}
  eng::Routine RobotFreezRotation();
};
