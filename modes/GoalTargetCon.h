#pragma once
// A race waypoint that passes each dog on to its next target. Declared here; its behaviour comes with its own part of the run or race.
#include "engine/core/Component.h"

class GoalTargetCon : public eng::Component {
  ENG_COMPONENT_NO_OPS(GoalTargetCon, eng::Component)
};
