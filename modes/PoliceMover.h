#pragma once
// The chaser behind the runner. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class PoliceMover : public eng::Component {
  ENG_COMPONENT_NO_OPS(PoliceMover, eng::Component)
};
