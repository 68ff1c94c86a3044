#pragma once
// The end markers of a run level. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class DogRunMissionComplete : public eng::Component {
  ENG_COMPONENT_NO_OPS(DogRunMissionComplete, eng::Component)
};
