#pragma once
// The in-level clock and pause state.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class TimeController : public eng::Component {
  ENG_COMPONENT(TimeController)
 public:
  static inline eng::Static<bool> isTimeOver{false};
  // The clock stops counting while it is true.
  static inline eng::Static<bool> isGamePaused{false};
  static inline eng::Static<bool> isAttackMode{false};
};
