#pragma once
// Slow motion while enabled: every frame sets the time scale to TimeScale and
// the physics step to TimeScale x 0.02 s. Disabling it restores nothing.
#include "engine/core/Component.h"

class AbsoluteTime : public eng::Component {
  ENG_COMPONENT(AbsoluteTime)
 public:
  float TimeScale = 0.09f;
  void Update() override;
};
