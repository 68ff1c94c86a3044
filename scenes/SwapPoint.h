#pragma once
// A robot-to-car swap point, built into a level that holds the robot
// (tag "Player") and its driving panel "CarPanel".
//
// Row k (1..3) puts under the robot "char_shadow" the robot figure
// "robot<k>" with its collider "Collider<k>" (a box with a kinematic body of
// its own) and the hidden car "car<k>", and the swap volume "SwapPoint<k>"
// (a box trigger 4 x 4 x 2 at `at`, RobotOnHit) whose driving controls are
// "CarPanel". The volume is on kSwapVolumeLayer, which ignores the robot's
// kPlayerLayer: only the figure's collider reaches it. Row 1 removes its
// volume at build index 10, row 2 at 9, row 3 at 8.
#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

inline constexpr int kSwapVolumeLayer = 14;

struct SwapPoint {
  eng::GameObject* volume = nullptr;
  eng::GameObject* figure = nullptr;
  eng::GameObject* collider = nullptr;
  eng::GameObject* car = nullptr;
};

// Returns an empty set without the robot or its driving panel.
SwapPoint BuildSwapPoint(eng::World& w, int row, const eng::Vector3& at);

}  // namespace scenes
