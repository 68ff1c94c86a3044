/*
 * Scales speed by frame time, so distance does not depend on frame rate.
 */
#include "modes/TrainMovers.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

void TrainMovers::Update() { transform().Translate({0.0f, 0.0f, RunSpeed * eng::Time::deltaTime()}); }
