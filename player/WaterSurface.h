#pragma once
// A water volume: its collider (a trigger from Start) holds the water, its
// top is the water line. Three waves move a boat's buoyancy point: wave i by
// waveXMotioni * sin(waveFreqi * t) along world x and waveYMotioni *
// sin(waveFreqi * t) along world z, t in game seconds.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class WaterSurface : public eng::Component {
  ENG_COMPONENT(WaterSurface)
 public:
  float waveFreq1 = 0.0f;
  float waveXMotion1 = 0.08f;
  float waveYMotion1 = 0.015f;
  float waveFreq2 = 1.3f;
  float waveXMotion2 = 0.025f;
  float waveYMotion2 = 0.1f;
  float waveFreq3 = 0.3f;
  float waveXMotion3 = 0.125f;
  float waveYMotion3 = 0.03f;
  int waterDragFactor = 8;

  void Start() override;
  // The x and z shift of the three waves at game time t.
  eng::Vector3 waveOffset(float t) const;
};
