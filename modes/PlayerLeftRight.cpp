/*
 * Shifts the body sideways while enabled: TurnSpeed -5 over a 0.02 s frame moves it 0.1 to the
 * left.
 */
#include "modes/PlayerLeftRight.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(PlayerLeftRight, eng::Component)

void PlayerLeftRight::Start() { pposition = transform().position(); }

void PlayerLeftRight::Update() { transform().Translate({TurnSpeed * eng::Time::deltaTime(), 0.0f, 0.0f}); }
