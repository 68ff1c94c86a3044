#pragma once
// The run level buttons. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class TempleLoadlevels : public eng::Component {
  ENG_COMPONENT_NO_OPS(TempleLoadlevels, eng::Component)
};
