#pragma once
// Spins a coin model. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class CoinRotation : public eng::Component {
  ENG_COMPONENT_NO_OPS(CoinRotation, eng::Component)
};
