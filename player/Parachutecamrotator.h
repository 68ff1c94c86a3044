#pragma once
// Every frame turns its object by -Rotationspeed degrees about its own
// vertical axis.
#include "engine/core/Component.h"

class Parachutecamrotator : public eng::Component {
  ENG_COMPONENT(Parachutecamrotator)
 public:
  float Rotationspeed = 0.5f;

  void Update() override;
};
