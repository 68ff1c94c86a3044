#pragma once
// The mission-group screen.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class MissionOneSelection_qx08 : public eng::Component {
  ENG_COMPONENT(MissionOneSelection_qx08)
 public:
  // The chosen mission group, 0 to 3.
  static inline eng::Static<int> SelectedPlayer{0};
  // Number of open mission-group buttons.
  static inline eng::Static<int> MissionOpen{0};
};
