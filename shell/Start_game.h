#pragma once
// A marker component with no behaviour.
#include "engine/core/Component.h"

class Start_game : public eng::Component {
  ENG_COMPONENT(Start_game)
};
