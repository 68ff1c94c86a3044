#pragma once
// Shot motion: when it starts, takes its own rigid body into `rb` and sets
// its velocity to its forward x `Speed`; physics carries it. It never
// destroys itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class Mover1 : public eng::Component {
  ENG_COMPONENT(Mover1)
 public:
  // Scene-editor fields.
  float Speed = 0.0f;
  eng::Ref<eng::Rigidbody> rb;

  void Start() override;
};
