#pragma once
// Play state of one clip inside a legacy Animation component.
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace eng {

struct AnimationState {
  std::string name;
  float length = 0.0f;  // seconds; 0 = unknown (plays until stopped)
  float speed = 1.0f;
  float time = 0.0f;    // seconds into the clip
  float weight = 0.0f;
  bool loop = false;
  bool enabled = false;  // playing
  std::vector<AnimationEvent> events{};  // the clip's, in time order
  bool atStart = false;  // played and not advanced yet: events at 0 are due
};

}  // namespace eng
