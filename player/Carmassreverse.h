#pragma once
// Landing volume of a level's intro drop. A collider entering ends the
// intro run of its grandparent, frees car1 (mass 1200), stops the body it
// belongs to, points the vehicle camera fixed on Rotatecam and starts the
// Parachutecamrotator on this object; 12 s later the rotator stops, the
// parachute hides, the camera follows again and the start dialog shows.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Carmassreverse : public eng::Component {
  ENG_COMPONENT(Carmassreverse)
 public:
  eng::Ref<eng::GameObject> car1, Parachute1, Rotatecam, Startdialog;

  void OnTriggerEnter(eng::Collider& other) override;
  eng::Routine DelayStart();
};
