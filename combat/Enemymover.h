#pragma once
// Shot motion: every frame moves along its own forward axis by `speed` x
// frame time. It never destroys itself.
#include "engine/core/Component.h"

class Enemymover : public eng::Component {
  ENG_COMPONENT(Enemymover)
 public:
  // Scene-editor field.
  float speed = 0.0f;

  void Update() override;
};
