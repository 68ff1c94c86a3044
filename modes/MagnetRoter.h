#pragma once
// Spins a part of the magnet pickup, every frame, by `speed` x scaled dt
// degrees: an object named "magnet" about its own x axis, "OutMagnet" about
// its own y axis; any other name does not move.
#include "engine/core/Component.h"

class MagnetRoter : public eng::Component {
  ENG_COMPONENT(MagnetRoter)
 public:
  // Degrees per second.
  float speed = 0;

  void Update() override;
};
