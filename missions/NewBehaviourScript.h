#pragma once
// Operation `play` (bound to a button or an animation event): plays the
// default clip of its object's legacy animation.
#include "engine/core/Component.h"

class NewBehaviourScript : public eng::Component {
  ENG_COMPONENT(NewBehaviourScript)
 public:
  void play();
};
