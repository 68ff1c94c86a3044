#pragma once
// A ramp of the track. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class RampForce : public eng::Component {
  ENG_COMPONENT_NO_OPS(RampForce, eng::Component)
};
