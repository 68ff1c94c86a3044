#pragma once
// The launcher's shot controller.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class DestroyController : public eng::Component {
  ENG_COMPONENT(DestroyController)
 public:
  // True while no launcher projectile is in flight.
  static inline eng::Static<bool> canPlayerAttack{true};
};
