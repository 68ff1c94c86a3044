#pragma once
// The tournament screen.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class ManageTourment_qx08 : public eng::Component {
  ENG_COMPONENT(ManageTourment_qx08)
 public:
  // Defaults for reading the saved stage progress of tournaments 1 to 3.
  static inline eng::Static<int> OpenTournment1{0};
  static inline eng::Static<int> OpenTournment2{0};
  static inline eng::Static<int> OpenTournment3{0};
};
