/*
 * Fetches the World's NavWorld on enabling and ignores the returned reference.
 */
#include "engine/nav/NavWalkable.h"

#include "engine/core/World.h"
#include "engine/nav/NavWorld.h"

namespace eng {

ENG_NO_OPERATIONS(NavWalkable, Component)

void NavWalkable::EngineEnabled() { World::Get().System<NavWorld>(); }

}  // namespace eng
