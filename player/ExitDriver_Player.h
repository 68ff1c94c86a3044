#pragma once
// Placed on scene objects; does nothing.
#include "engine/core/Component.h"

class ExitDriver_Player : public eng::Component {
  ENG_COMPONENT(ExitDriver_Player)
};
