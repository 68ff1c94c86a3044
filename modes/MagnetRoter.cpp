/*
 * Spins a magnet part at a pace independent of the frame rate, with the object's name choosing the
 * axis.
 */
#include "modes/MagnetRoter.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(MagnetRoter, eng::Component)

void MagnetRoter::Update() {
  // At speed 90, a 0.02 s frame turns 1.8 degrees.
  const float degrees = speed * eng::Time::deltaTime();
  if (name() == "magnet") {
    transform().Rotate({degrees, 0.0f, 0.0f});
  } else if (name() == "OutMagnet") {
    transform().Rotate({0.0f, degrees, 0.0f});
  }
}
