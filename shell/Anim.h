#pragma once
// Plays the default clip of its object's clip animation when `play` is
// called (by an animation event or a scene button).
#include "engine/core/Component.h"

class Anim : public eng::Component {
  ENG_COMPONENT(Anim)
 public:
  void play();
};
