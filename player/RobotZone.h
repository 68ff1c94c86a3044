#pragma once
// Whether a collider belongs to the player's robot: its object is tagged
// "Player" (the player object) or "char_shadow_child" (the robot model).
namespace eng {
class Collider;
}

bool IsRobotCollider(const eng::Collider& c);
