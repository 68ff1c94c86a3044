#pragma once
// Slow motion while enabled: every frame the time scale is set to TimeScale
// and the physics step to the time scale x 0.02 s.
// - A frame that finds the time scale at 0 (a result or pause dialog holds
//   it) writes nothing.
// - Disabled, or taken down with its scene while enabled, it gives the
//   physics step back its 0.02 s and the time scale its 1, unless a dialog
//   holds that at 0.
#include "engine/core/Component.h"

class AbsoluteTime : public eng::Component {
  ENG_COMPONENT(AbsoluteTime)
 public:
  // Scene-editor field.
  float TimeScale = 0.09f;

  void Update() override;
  void OnDisable() override;

  // Does nothing.
  static void doSlowMotions();
};
