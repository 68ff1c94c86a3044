#pragma once
// The drop at the train's end. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class EndTrain : public eng::Component {
  ENG_COMPONENT_NO_OPS(EndTrain, eng::Component)
};
