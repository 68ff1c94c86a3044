#pragma once
// A coin pickup of the run. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class CoinsGet : public eng::Component {
  ENG_COMPONENT_NO_OPS(CoinsGet, eng::Component)
};
