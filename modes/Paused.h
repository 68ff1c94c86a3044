#pragma once
// The run's pause dialog. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class Paused : public eng::Component {
  ENG_COMPONENT_NO_OPS(Paused, eng::Component)
};
