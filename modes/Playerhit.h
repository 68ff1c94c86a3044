#pragma once
// The run's obstacle component. Declared here with its shared flags; its
// behaviour comes with the obstacles.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class Playerhit : public eng::Component {
  ENG_COMPONENT_NO_OPS(Playerhit, eng::Component)
 public:
  // Stumble memory: a further stumble while it is set ends the run.
  static inline eng::Static<bool> FirstStumble{false};
  // Dead or captured: jump and slide are refused while it is set.
  static inline eng::Static<bool> IsDeath{false};
};
