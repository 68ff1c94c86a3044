/*
 * Lifts its object along its own up axis, independent of frame rate.
 */
#include "modes/RobotUP.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(RobotUP, eng::Component)

void RobotUP::Update() { transform().Translate({0.0f, speed * eng::Time::deltaTime(), 0.0f}); }
