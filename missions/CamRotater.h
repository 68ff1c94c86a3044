#pragma once
// Orbiting end camera: every frame while enabled, turns its object about its
// own vertical axis by `Speed` x frame time degrees.
#include "engine/core/Component.h"

class CamRotater : public eng::Component {
  ENG_COMPONENT(CamRotater)
 public:
  // Scene-editor field; CamrotationController overwrites it.
  float Speed = 0.0f;

  void Update() override;
};
