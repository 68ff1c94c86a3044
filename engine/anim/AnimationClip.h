#pragma once
// A named animation clip. Nothing is sampled; the name and length are what
// the game and the clip players read.
#include <string>

namespace eng {

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds; 0 = unknown

  bool empty() const { return name.empty(); }
};

}  // namespace eng
