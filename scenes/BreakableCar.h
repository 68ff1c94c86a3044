#pragma once
// A parked car the robot's arms can smash: "<name>" at `at`, turned `yaw`
// degrees about the vertical, pinned, with a 2 x 1.5 x 4 box collider (long
// along its own z) and CarDestruction on itself, and its hidden effects
// "Sparks<n>" and "Wreck<n>" (n is the name's trailing number, or empty).
#include <string>

#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

eng::GameObject& BuildBreakableCar(eng::World& w, const std::string& name, const eng::Vector3& at, float yaw = 0.0f);

}  // namespace scenes
