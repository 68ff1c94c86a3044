#pragma once
// A marker a run scene may carry; it does nothing.
#include "engine/core/Component.h"

class LeftRightOff : public eng::Component {
  ENG_COMPONENT_NO_OPS(LeftRightOff, eng::Component)
};
