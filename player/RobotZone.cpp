/*
 * Both wrappers go through IsRobotTag, so trigger and collision code agree on what counts as the
 * robot.
 */
#include "player/RobotZone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

bool IsRobotTag(std::string_view tag) { return tag == "Player" || tag == "char_shadow_child"; }
bool IsRobotCollider(const eng::Collider& c) { return IsRobotTag(c.tag()); }
bool IsRobotCollision(const eng::Collision& c) { return IsRobotTag(c.tag()); }
