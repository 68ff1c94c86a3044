#pragma once
// The run's water and fire hazard volumes. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class WaterAndFire : public eng::Component {
  ENG_COMPONENT_NO_OPS(WaterAndFire, eng::Component)
};
