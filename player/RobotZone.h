#pragma once
// Whether a collider, or the other side of a collision, belongs to the
// player's robot: its object is tagged "Player" (the player object) or
// "char_shadow_child" (the robot model).
#include <string_view>

namespace eng {
class Collider;
struct Collision;
}  // namespace eng

bool IsRobotTag(std::string_view tag);
bool IsRobotCollider(const eng::Collider& c);
bool IsRobotCollision(const eng::Collision& c);
