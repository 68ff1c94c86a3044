#pragma once
// The stunt camera of a driving level: the trigger "StuntTrigger" (8 wide,
// 4 high, 2 deep, on the ground at `at`) with its StuntsColiderr, the stunt
// view's target "StuntCam" (hidden) 10 units further along +z and 2 up, and
// a SmoothFollow (off) on the main camera for the view. Anything with a body
// that enters sets it off, once.
#include "engine/math/Vector3.h"

namespace eng {
class World;
}

namespace scenes {

void BuildStuntCamera(eng::World& w, const eng::Vector3& at);

}  // namespace scenes
