#pragma once
// The milk stop and the water zone of the run. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class Milkpoint : public eng::Component {
  ENG_COMPONENT_NO_OPS(Milkpoint, eng::Component)
};
