/*
 * Turns its object at a rate that does not depend on frame rate.
 */
#include "modes/CoinRotation.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(CoinRotation, eng::Component)

void CoinRotation::Update() { transform().Rotate({0.0f, speed * eng::Time::deltaTime(), 0.0f}); }
