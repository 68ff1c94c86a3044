/*
 * Advances the ring by the frame time divided by `time` and empties it once full.
 */
#include "shell/SpinnerScript.h"

#include "engine/time/Time.h"

ENG_NO_OPERATIONS(SpinnerScript, eng::Component)

void SpinnerScript::Start() {
  eng::Time::setTimeScale(1.0f);
  circularSilder->setFillAmount(0.0f);
}

void SpinnerScript::Update() {
  // With `time` at 2, a frame of 0.5 seconds adds 0.25.
  circularSilder->setFillAmount(circularSilder->fillAmount() + eng::Time::deltaTime() / time);
  if (circularSilder->fillAmount() >= 1.0f) circularSilder->setFillAmount(0.0f);
}
