#pragma once
// The stage sky of a run level. Declared here with its stage number; the
// stage cycle comes with the level end.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class SkyCont : public eng::Component {
  ENG_COMPONENT_NO_OPS(SkyCont, eng::Component)
 public:
  static inline eng::Static<int> loadlevelno{1};
};
