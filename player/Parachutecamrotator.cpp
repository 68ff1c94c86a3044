/*
 * Multiplying on the right turns about the object's own axis. The step is per frame: 0.5 at 60
 * frames a second gives 30 degrees a second.
 */
#include "player/Parachutecamrotator.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

ENG_NO_OPERATIONS(Parachutecamrotator, eng::Component)

void Parachutecamrotator::Update() {
  transform().setLocalRotation(transform().localRotation() * eng::Quaternion::Euler(0.0f, -Rotationspeed, 0.0f));
}
