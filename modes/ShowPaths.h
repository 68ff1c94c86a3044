#pragma once
// Hides passed path segments. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class ShowPaths : public eng::Component {
  ENG_COMPONENT_NO_OPS(ShowPaths, eng::Component)
};
