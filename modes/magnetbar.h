#pragma once
// The countdown ring of a power-up. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class magnetbar : public eng::Component {
  ENG_COMPONENT_NO_OPS(magnetbar, eng::Component)
};
