#pragma once
// A race camera trigger. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class SwitchCam : public eng::Component {
  ENG_COMPONENT_NO_OPS(SwitchCam, eng::Component)
};
