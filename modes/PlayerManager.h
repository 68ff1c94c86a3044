#pragma once
// Dresses the runner's dog model. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class PlayerManager : public eng::Component {
  ENG_COMPONENT_NO_OPS(PlayerManager, eng::Component)
};
