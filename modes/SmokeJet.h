#pragma once
// The jet flame flicker, a twin of JetSmoke. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class SmokeJet : public eng::Component {
  ENG_COMPONENT_NO_OPS(SmokeJet, eng::Component)
};
