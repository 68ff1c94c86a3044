#pragma once
// The race's lap trigger. Declared here with its lap count; its behaviour
// comes with the race finish.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class MissionCompleteTrue : public eng::Component {
  ENG_COMPONENT_NO_OPS(MissionCompleteTrue, eng::Component)
 public:
  static inline eng::Static<int> Lapno{0};
};
