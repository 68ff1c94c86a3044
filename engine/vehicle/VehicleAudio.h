#pragma once
// Engine sound of a car. Nothing is heard: the component keeps its switchable
// state, and its engine counts as running while it is on.
#include "engine/core/Component.h"

namespace eng {

class VehicleAudio : public Component {
  ENG_COMPONENT(VehicleAudio)
 public:
  float volume = 1.0f;
  bool engineRunning() const { return isActiveAndEnabled(); }
};

}  // namespace eng
