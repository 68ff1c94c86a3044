/*
 * Adds each frame's share of `time` to the ring: with `time` 2, a 0.5 second frame adds 0.25.
 */
#include "shell/Healthbar.h"

#include "engine/time/Time.h"

ENG_NO_OPERATIONS(Healthbar, eng::Component)

void Healthbar::Start() { circularSilder->setFillAmount(0.0f); }

void Healthbar::Update() { circularSilder->setFillAmount(circularSilder->fillAmount() + eng::Time::deltaTime() / time); }
