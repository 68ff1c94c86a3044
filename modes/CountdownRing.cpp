/*
 * Drains the ring by each frame's share of `time`: at 5 s, a 0.02 s frame takes 0.004.
 */
#include "modes/CountdownRing.h"

#include "engine/time/Time.h"

ENG_NO_OPERATIONS(CountdownRing, eng::Component)

void CountdownRing::Start() { circularSilder->setFillAmount(1.0f); }

void CountdownRing::Update() {
  // Returning here also keeps the division below away from zero.
  if (time <= 0.0f) {
    circularSilder->setFillAmount(0.0f);
    return;
  }
  circularSilder->setFillAmount(circularSilder->fillAmount() - eng::Time::deltaTime() / time);
}
