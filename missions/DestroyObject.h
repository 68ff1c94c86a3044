#pragma once
// When it starts, schedules its own object's destruction `lifeTime` seconds
// of game time later.
#include "engine/core/Component.h"

class DestroyObject : public eng::Component {
  ENG_COMPONENT(DestroyObject)
 public:
  float lifeTime = 0.0f;
  void Start() override;
};
