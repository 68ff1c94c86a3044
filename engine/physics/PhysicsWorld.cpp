#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsObjects.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

struct RawHit {
  const btCollisionObject* object;
  int child;
  float fraction;
  Vector3 normal;
};

struct RayCollector : btCollisionWorld::RayResultCallback {
  std::vector<RawHit>* out = nullptr;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    out->push_back({r.m_collisionObject, child, static_cast<float>(r.m_hitFraction), fromBt(n)});
    return m_closestHitFraction;  // keep collecting every hit
  }
};

bool gone(const Collider& c) { return c.destroyed() || c.gameObject().destroyed(); }

}  // namespace

struct PhysicsWorld::Impl : ContactTracker::Bodies {
  PhysicsObjects objects;
  ContactTracker contacts;
  std::vector<RawHit> rawHits;

  Rigidbody* BodyOf(const Collider& c) const override { return objects.bodyOfCollider(c); }
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::PhysicsStep(float dt) {
  PhysicsObjects& o = impl_->objects;
  o.SyncAll();
  o.ApplyDrag(dt);
  o.Simulate(dt);
  o.WriteBack();
  collectPairs();
  impl_->contacts.Dispatch(world_);
}

// Hands the touching pairs of Bullet's manifolds to the tracker.
void PhysicsWorld::collectPairs() {
  PhysicsObjects& o = impl_->objects;
  ContactTracker& tracker = impl_->contacts;
  tracker.BeginStep();
  const int n = o.dispatcher.getNumManifolds();
  for (int m = 0; m < n; ++m) {
    const btPersistentManifold& man = *o.dispatcher.getManifoldByIndexInternal(m);
    const int points = man.getNumContacts();
    if (points == 0) continue;
    const btManifoldPoint& first = man.getContactPoint(0);
    const btCollisionObject& o0 = *man.getBody0();
    const btCollisionObject& o1 = *man.getBody1();
    Collider* c0 = o.colliderOf(o0, first.m_index0);
    Collider* c1 = o.colliderOf(o1, first.m_index1);
    if (!c0 || !c1 || c0 == c1 || gone(*c0) || gone(*c1)) continue;
    if (o.ignored(c0->layer(), c1->layer())) continue;
    const bool trigger = c0->isTrigger() || c1->isTrigger();
    const float limit = trigger ? 0.0f : kTouchDistance;  // triggers need penetration
    int i = 0;
    while (i < points && man.getContactPoint(i).getDistance() >= limit) ++i;
    if (i == points) continue;
    Vector3 v0, v1;
    Rigidbody* b0 = o.bodyMoving(o0, v0);
    Rigidbody* b1 = o.bodyMoving(o1, v1);
    if (!tracker.Add(*c0, b0, v0, *c1, b1, v1, trigger)) continue;
    for (; i < points; ++i) {
      const btManifoldPoint& pt = man.getContactPoint(i);
      if (pt.getDistance() >= limit) continue;
      const Vector3 at = (fromBt(pt.getPositionWorldOnA()) + fromBt(pt.getPositionWorldOnB())) * 0.5f;
      tracker.AddContact(at, fromBt(pt.m_normalWorldOnB), pt.getDistance());  // points at body 0, c0
    }
  }
  tracker.EndStep(*impl_);
}

void PhysicsWorld::SimulateOnly(float dt) { impl_->objects.dynamics.stepSimulation(dt, 0, dt); }

Vector3 PhysicsWorld::gravity() const { return fromBt(impl_->objects.dynamics.getGravity()); }

void PhysicsWorld::setGravity(const Vector3& g) {
  if (!g.isFinite()) {
    Log::Write("Physics: refused a non-finite gravity");
    return;
  }
  impl_->objects.dynamics.setGravity(toBt(g));
  impl_->objects.WakeDynamicBodies();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Write("Physics: layers must be 0..31");
    return;
  }
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  impl_->objects.SetIgnored(a, b, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return impl_->objects.ignored(a, b); }

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& out,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  out.clear();
  PhysicsObjects& o = impl_->objects;
  if (o.colliderCount == 0) return 0;
  const Vector3 dir = direction.normalized();
  if (!origin.isFinite() || !dir.isFinite() || dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return 0;
  o.SyncPoses();
  // An unlimited ray ends just past the far side of everything in the world.
  btVector3 lo, hi;
  o.broadphase.getBroadphaseAabb(lo, hi);
  const Vector3 mid = fromBt((lo + hi) * 0.5f);
  const float reach = (origin - mid).magnitude() + fromBt(hi - lo).magnitude() * 0.5f + 1.0f;
  const float length = std::min(maxDistance, reach);
  const Vector3 end = origin + dir * length;
  std::vector<RawHit>& raw = impl_->rawHits;
  raw.clear();
  RayCollector cb;
  cb.out = &raw;
  o.dynamics.rayTest(toBt(origin), toBt(end), cb);
  const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
  for (const auto& h : raw) {
    Collider* c = o.colliderOf(*h.object, h.child);
    if (!c || gone(*c)) continue;
    if (c->isTrigger() && !hitTriggers) continue;
    if (!((static_cast<uint32_t>(layerMask) >> (c->layer() & 31)) & 1u)) continue;
    if (ColliderGeometry::Of(*c).Contains(origin)) continue;
    RaycastHit hit;
    hit.collider = c;
    hit.gameObject = &c->gameObject();
    hit.rigidbody = o.bodyOfCollider(*c);
    hit.distance = h.fraction * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = h.normal.normalized();
    out.push_back(hit);
  }
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->id() < b.collider->id();
  });
  out.erase(std::unique(out.begin(), out.end(),
                        [](const RaycastHit& a, const RaycastHit& b) { return a.collider == b.collider; }),
            out.end());
  return static_cast<int>(out.size());
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
  thread_local std::vector<RaycastHit> hits;
  if (RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers) == 0) return false;
  if (hit) *hit = hits.front();
  return true;
}

int PhysicsWorld::colliderCount() const { return impl_->objects.colliderCount; }
int PhysicsWorld::bodyCount() const { return impl_->objects.bodyCount; }
int PhysicsWorld::pairCount() const { return impl_->contacts.pairCount(); }
int PhysicsWorld::eventCount() const { return impl_->contacts.eventCount(); }

void PhysicsWorld::Add(Collider& c) {
  if (c.link_.linked()) return;
  c.link_.world = this;
  impl_->objects.AddCollider(c);
}

void PhysicsWorld::Remove(Collider& c) {
  if (c.link_.world != this) return;
  impl_->objects.RemoveCollider(c);
  impl_->contacts.Drop(c.link_.id);
  c.link_.world = nullptr;
}

void PhysicsWorld::ShapeChanged(Collider& c) {
  if (c.link_.world == this) impl_->objects.ShapeChanged(c);
}

void PhysicsWorld::Add(Rigidbody& rb) {
  if (rb.link_.linked()) return;
  rb.link_.world = this;
  impl_->objects.AddBody(rb);
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  if (rb.link_.world != this) return;
  rb.link_.world = nullptr;  // its colliders must not find it when placed again
  impl_->objects.RemoveBody(rb);
}

void PhysicsWorld::SettingsChanged(Rigidbody& rb) {
  if (rb.link_.world == this) impl_->objects.SettingsChanged(rb);
}

void PhysicsWorld::Teleport(Rigidbody& rb, const Vector3&, const Quaternion&) {
  if (rb.link_.world == this) impl_->objects.Teleport(rb);
}

}  // namespace eng
