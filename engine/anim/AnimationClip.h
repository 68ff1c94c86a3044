#pragma once
// A named animation clip. Nothing is sampled; the name, length and the
// events on its timeline are what the game and the clip players use.
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace eng {

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds; 0 = unknown
  std::vector<AnimationEvent> events{};

  bool empty() const { return name.empty(); }
};

}  // namespace eng
