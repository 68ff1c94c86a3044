#pragma once
// The run's power-up pickups and the triggers that end their stages. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class JetPack : public eng::Component {
  ENG_COMPONENT_NO_OPS(JetPack, eng::Component)
};
