#include "player/RobotZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

bool IsRobotCollider(const eng::Collider& c) {
  return c.CompareTag("Player") || c.CompareTag("char_shadow_child");
}
