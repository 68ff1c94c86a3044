#pragma once
// The countdown ring of a score multiplier. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class scoremultiplier : public eng::Component {
  ENG_COMPONENT_NO_OPS(scoremultiplier, eng::Component)
};
