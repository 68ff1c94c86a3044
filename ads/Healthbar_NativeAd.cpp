/*
 * Fills a ring image over a set time by adding each frame's share.
 */
#include "ads/Healthbar_NativeAd.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

ENG_NO_OPERATIONS(Healthbar_NativeAd, eng::Component)
ENG_NO_OPERATIONS(Healthbar_NativeAd_AG, Healthbar_NativeAd)

void Healthbar_NativeAd::Start() { circularSilder->setFillAmount(0); }

void Healthbar_NativeAd::Update() {
  if (time <= 0) {
    circularSilder->setFillAmount(1);
    return;
  }
  // With time 5, a 0.1 second frame adds 0.02.
  circularSilder->setFillAmount(circularSilder->fillAmount() + eng::Time::deltaTime() / time);
}
