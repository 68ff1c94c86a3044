#pragma once
// The revive offer on "Score_update". Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class KeysControl : public eng::Component {
  ENG_COMPONENT_NO_OPS(KeysControl, eng::Component)
};
