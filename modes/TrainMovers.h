#pragma once
// Moves the train. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class TrainMovers : public eng::Component {
  ENG_COMPONENT_NO_OPS(TrainMovers, eng::Component)
};
