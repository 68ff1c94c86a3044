/*
 * Passes static physics calls on to the PhysicsWorld system of the current World, which is looked
 * up afresh on each call, so no state is held here. The Raycast forms differ only in whether a hit
 * record goes along, and ScreenRaycast first turns a screen point into a ray and then joins the
 * same path. Gravity, the trigger default and the layer table live in that PhysicsWorld, so they
 * belong to one world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {
PhysicsWorld& world() { return World::Get().System<PhysicsWorld>(); }
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The null takes the place of the hit record: this form answers only whether something was hit.
  return world().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return world().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::ScreenRaycast(const Vector3& screenPoint, RaycastHit& hit, float maxDistance, int layerMask,
                            QueryTriggerInteraction triggers) {
  const Camera* camera = Camera::main();
  // With no camera there is no ray to build, and hit is left as the caller had it.
  if (!camera) return false;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  world().RaycastAll(origin, direction, out, maxDistance, layerMask, triggers);
  return out;
}

Vector3 Physics::gravity() { return world().gravity(); }
void Physics::setGravity(const Vector3& g) { world().setGravity(g); }
bool Physics::queriesHitTriggers() { return world().queriesHitTriggers(); }
void Physics::setQueriesHitTriggers(bool on) { world().setQueriesHitTriggers(on); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { world().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return world().GetIgnoreLayerCollision(a, b); }

}  // namespace eng
