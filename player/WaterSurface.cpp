/*
 * Makes the object's collider a trigger and computes a horizontal offset from three summed sine
 * waves.
 */
#include "player/WaterSurface.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

ENG_NO_OPERATIONS(WaterSurface, eng::Component)

void WaterSurface::Start() {
  if (auto* c = GetComponent<eng::Collider>()) c->setIsTrigger(true);
}

eng::Vector3 WaterSurface::waveOffset(float t) const {
  // With waveFreq1 at its default 0, s1 is 0 and the first wave adds nothing.
  const float s1 = std::sin(waveFreq1 * t), s2 = std::sin(waveFreq2 * t), s3 = std::sin(waveFreq3 * t);
  return {waveXMotion1 * s1 + waveXMotion2 * s2 + waveXMotion3 * s3, 0.0f,
          waveYMotion1 * s1 + waveYMotion2 * s2 + waveYMotion3 * s3};
}
