#pragma once
// Play state of one clip inside a legacy Animation component.
#include <string>

namespace eng {

struct AnimationState {
  std::string name;
  float length = 0.0f;  // seconds; 0 = unknown (plays until stopped)
  float speed = 1.0f;
  float time = 0.0f;    // seconds into the clip
  float weight = 0.0f;
  bool loop = false;
  bool enabled = false;  // playing
};

}  // namespace eng
