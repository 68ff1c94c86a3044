#pragma once
// A call placed on a clip's timeline: when the playing clip reaches `time`
// (seconds into the clip), the operation `functionName` is called with
// `argument` on every component of the clip player's object that declares it
// (as SendMessage does). No component declaring it: one log line.
#include <string>

#include "engine/core/Value.h"

namespace eng {

struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  Value argument;
};

}  // namespace eng
