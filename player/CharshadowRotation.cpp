/*
 * The yaw is a static of SwatControllertest and is written as a local rotation, so any rotation of
 * the parent adds to it.
 */
#include "player/CharshadowRotation.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "modes/SwatControllertest.h"

ENG_NO_OPERATIONS(CharshadowRotation, eng::Component)

void CharshadowRotation::Start() { SwatControllertest::yRotation = 0.0f; }

void CharshadowRotation::Update() {
  transform().setLocalRotation(eng::Quaternion::Euler(0.0f, SwatControllertest::yRotation, 0.0f));
}
