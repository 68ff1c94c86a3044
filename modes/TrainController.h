#pragma once
// The train hazard. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class TrainController : public eng::Component {
  ENG_COMPONENT_NO_OPS(TrainController, eng::Component)
};
