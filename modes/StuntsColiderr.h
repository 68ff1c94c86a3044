#pragma once
// The stunt camera trigger. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class StuntsColiderr : public eng::Component {
  ENG_COMPONENT_NO_OPS(StuntsColiderr, eng::Component)
};
