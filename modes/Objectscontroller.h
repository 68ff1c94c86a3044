#pragma once
// Distance culling of the track's objects. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class Objectscontroller : public eng::Component {
  ENG_COMPONENT_NO_OPS(Objectscontroller, eng::Component)
};
