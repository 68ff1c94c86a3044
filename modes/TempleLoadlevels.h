#pragma once
// The run level buttons: each loads one run scene by name, "Dog Run1" to
// "Dog Run4", with no ad and no time-scale change.
#include "engine/core/Component.h"

class TempleLoadlevels : public eng::Component {
  ENG_COMPONENT(TempleLoadlevels)
 public:
  void LoaddL1();
  void LoaddL2();
  void LoaddL3();
  void LoaddL4();
};
