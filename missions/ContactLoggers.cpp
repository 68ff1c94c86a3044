/*
 * Writes the start and end of physics contacts to the log and changes nothing in the scene.
 */
#include "missions/ContactLoggers.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

ENG_NO_OPERATIONS(ColissionExit, eng::Component)
ENG_NO_OPERATIONS(testgetcollidername, eng::Component)

namespace {
// A collision without a collider gives an empty name, so the start line then simply ends after
// "and ".
std::string ColliderName(const eng::Collision& c) { return c.collider ? c.collider->name() : std::string(); }
}  // namespace

void ColissionExit::OnCollisionEnter(const eng::Collision& collision) {
  eng::Log::Write("b" + name() + " and " + ColliderName(collision));
}

void ColissionExit::OnCollisionExit(const eng::Collision& collision) {
  eng::Log::Write("a" + name() + " and " + ColliderName(collision) + " are no longer colliding");
}

void testgetcollidername::OnCollisionEnter(const eng::Collision& collision) {
  // Takes the name from the collision itself, not from its collider as `ColissionExit` does.
  eng::Log::Write("nameee=" + collision.name());
}
