#pragma once
// Shot motion: every frame the object moves along its own forward axis by
// speed x frame time; 6 s after it starts it destroys itself.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Newfiremover : public eng::Component {
  ENG_COMPONENT(Newfiremover)
 public:
  // Scene-editor field.
  float speed = 0.0f;

  void Start() override;
  void Update() override;

 private:
  eng::Routine destroyrocket();
};
