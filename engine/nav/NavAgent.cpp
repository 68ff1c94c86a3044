/*
 * Holds what an agent was asked to do and passes each request to the NavWorld it registered with.
 * A destination set while unregistered is only stored; enabling registers the agent, and the
 * placement that follows requests it.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavWorld.h"

namespace eng {

const ClassInfo& NavAgent::StaticClass() {
  static const ClassInfo info("NavAgent", {Op("ResetPath", &NavAgent::ResetPath)}, &Component::StaticClass());
  return info;
}

void NavAgent::EngineEnabled() { World::Get().System<NavWorld>().Register(*this); }

void NavAgent::EngineDisabled() {
  if (link_.world) link_.world->Unregister(*this);
}

bool NavAgent::SetDestination(const Vector3& target) {
  if (!target.isFinite()) return false;
  destination_ = target;
  hasDestination_ = true;
  if (!link_.world) return false;
  return link_.world->RequestDestination(*this);
}

void NavAgent::ResetPath() {
  // Cleared before Place below, which would otherwise request the old destination again.
  hasDestination_ = false;
  hasPath_ = false;
  pending_ = false;
  remaining_ = 0.0f;
  if (link_.world) link_.world->Place(*this);
}

bool NavAgent::Warp(const Vector3& p) {
  if (!p.isFinite()) return false;
  transform().setPosition(p);
  if (link_.world) link_.world->Place(*this);
  return true;
}

}  // namespace eng
