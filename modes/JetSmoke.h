#pragma once
// The jet flame flicker. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class JetSmoke : public eng::Component {
  ENG_COMPONENT_NO_OPS(JetSmoke, eng::Component)
};
