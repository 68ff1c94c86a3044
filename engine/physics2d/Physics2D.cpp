/*
 * Forwards each cast unchanged to the world that World::Get() returns at the time of the call,
 * keeping no state.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/World.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace eng {

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                                bool includeTriggers) {
  return World::Get().System<Physics2DWorld>().Raycast(origin, direction, distance, layerMask, includeTriggers);
}

}  // namespace eng
