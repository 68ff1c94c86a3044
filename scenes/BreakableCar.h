#pragma once
// A parked car the robot's arms can smash: "<name>" at `at`, pinned, with a
// box collider and CarDestruction on itself, and its hidden effects
// "Sparks<n>" and "Wreck<n>" (n is the name's trailing number, or empty).
#include <string>

#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

eng::GameObject& BuildBreakableCar(eng::World& w, const std::string& name, const eng::Vector3& at);

}  // namespace scenes
