#pragma once
// Kill count of the kill-count missions. Enemy deaths raise `count`; it is 0
// when the program starts.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class Destroycounter : public eng::Component {
  ENG_COMPONENT(Destroycounter)
 public:
  // Program statics.
  static inline eng::Static<int> count{0};
};
