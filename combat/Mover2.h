#pragma once
// Shot motion: every frame moves along its own X axis by `speed` x frame
// time; on its first frame starts `destroyrocket`, which destroys the object
// 4 s later.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Mover2 : public eng::Component {
  ENG_COMPONENT(Mover2)
 public:
  // Scene-editor field.
  float speed = 0.0f;

  void Update() override;

 private:
  bool started_ = false;
  eng::Routine destroyrocket();
};
