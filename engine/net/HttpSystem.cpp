/*
 * Gets the client owned by the current world's HttpSystem.
 */
#include "engine/net/HttpSystem.h"

#include "engine/core/World.h"

namespace eng {

HttpClient& HttpSystem::Client() { return World::Get().System<HttpSystem>().client(); }

}  // namespace eng
