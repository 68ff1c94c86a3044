#pragma once
// The magnet pickup. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class magnet : public eng::Component {
  ENG_COMPONENT_NO_OPS(magnet, eng::Component)
};
