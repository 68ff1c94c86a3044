#pragma once
// Brings the rival dogs to the race start. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class dogstartmove : public eng::Component {
  ENG_COMPONENT_NO_OPS(dogstartmove, eng::Component)
};
