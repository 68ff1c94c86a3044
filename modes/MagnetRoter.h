#pragma once
// Spins the parts of the magnet pickup. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class MagnetRoter : public eng::Component {
  ENG_COMPONENT_NO_OPS(MagnetRoter, eng::Component)
};
