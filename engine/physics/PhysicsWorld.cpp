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
#include "engine/physics/RayShapes.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

struct PhysicsWorld::Candidate {
  int s0, s1;  // collider slots
  const btPersistentManifold* manifold;
  int touch;  // first point closer than kTouchDistance
};

namespace {
using Candidate = PhysicsWorld::Candidate;

struct RawHit {
  int child;  // in the object's compound, or -1
  float fraction;
  Vector3 normal;
};

// The ray against one of our shapes at a world pose, in the shape's frame.
bool rayConvex(const btCollisionShape& s, const btTransform& pose, const btVector3& from, const btVector3& dir,
               float length, RayShapeHit& hit) {
  const btMatrix3x3& basis = pose.getBasis();
  const LocalRay ray{fromBt((from - pose.getOrigin()) * basis), fromBt(dir * basis), length};
  bool any = false;
  switch (s.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:  // its half extents hold its margin
      any = RayBox(ray, fromBt(static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin()), hit);
      break;
    case SPHERE_SHAPE_PROXYTYPE: any = RaySphere(ray, static_cast<const btSphereShape&>(s).getRadius(), hit); break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& c = static_cast<const btCapsuleShape&>(s);
      any = RayCapsule(ray, c.getRadius(), c.getHalfHeight(), c.getUpAxis(), hit);
      break;
    }
    default: break;
  }
  if (any) hit.normal = fromBt(basis * toBt(hit.normal));
  return any;
}

// Every hit of the ray on an object's shape, or on each child of its compound.
void rayObject(const btCollisionObject& o, const btVector3& from, const btVector3& dir, float length,
               std::vector<RawHit>& out) {
  const btCollisionShape& s = *o.getCollisionShape();
  const btTransform& pose = o.getWorldTransform();
  RayShapeHit hit;
  if (!s.isCompound()) {
    if (rayConvex(s, pose, from, dir, length, hit)) out.push_back({-1, hit.distance / length, hit.normal});
    return;
  }
  const auto& cs = static_cast<const btCompoundShape&>(s);
  for (int i = 0; i < cs.getNumChildShapes(); ++i)
    if (rayConvex(*cs.getChildShape(i), pose * cs.getChildTransform(i), from, dir, length, hit))
      out.push_back({i, hit.distance / length, hit.normal});
}

// The objects whose broadphase bounds a ray crosses within its length, each
// with where it enters them (the bounds hold the shapes as of the last sync,
// a little wider).
struct RayObject {
  btCollisionObject* object;
  float enter;  // fraction of the ray
  int uid;      // broadphase proxy id: a fixed order among equal entries
};

struct BoundsCollector : btBroadphaseRayCallback {
  std::vector<RayObject>* out = nullptr;
  btVector3 from, to;

  // The grid broadphase reads neither the inverse direction nor the signs;
  // here they are the segment's per axis (0 along an axis it does not move).
  BoundsCollector(const btVector3& f, const btVector3& t, std::vector<RayObject>& o) : out(&o), from(f), to(t) {
    for (int i = 0; i < 3; ++i) {
      const float d = to[i] - from[i];
      m_rayDirectionInverse[i] = d != 0.0f ? 1.0f / d : 0.0f;
      m_signs[i] = d < 0.0f;
    }
    m_lambda_max = 0;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (const float enter = enterFraction(proxy->m_aabbMin, proxy->m_aabbMax); enter <= 1.0f)
      out->push_back({o, enter, proxy->m_uniqueId});
    return true;
  }
  // Where the segment enters the bounds: 0 when it starts inside, past 1 when
  // it misses. Worked with the inverse of the segment's move, a rounding
  // apart from the exact fractions: bounds hold their shapes with room to
  // spare, and the nearest hit is looked for a slack past the entries.
  float enterFraction(const btVector3& lo, const btVector3& hi) const {
    float t0 = 0.0f, t1 = 1.0f;
    for (int i = 0; i < 3; ++i) {
      const float inv = m_rayDirectionInverse[i];
      if (inv == 0.0f) {
        if (from[i] < lo[i] || from[i] > hi[i]) return 2.0f;
        continue;
      }
      const float near = ((m_signs[i] ? hi[i] : lo[i]) - from[i]) * inv;
      const float far = ((m_signs[i] ? lo[i] : hi[i]) - from[i]) * inv;
      t0 = std::max(t0, near);
      t1 = std::min(t1, far);
      if (t0 > t1) return 2.0f;
    }
    return t0;
  }
};

// Rounding room: a hit on a shape is never before its bounds, but both are
// measured in floats.
constexpr float kBoundsSlack = 0.001f;

bool gone(const Collider& c) { return c.destroyed() || c.gameObject().destroyed(); }

}  // namespace

struct PhysicsWorld::Impl : ContactTracker::Bodies {
  PhysicsObjects objects;
  ContactTracker contacts;
  std::vector<RawHit> rawHits;
  std::vector<RayObject> rayObjects;
  // The broadphase's bounds and their half diagonal, as of the last ray.
  struct Reach {
    btVector3 lo{0, 0, 0}, hi{0, 0, 0};
    float halfDiagonal = 0.0f;
  } reach;
  std::vector<RaycastHit> nearestHits;
  std::vector<Candidate> candidates;

  Rigidbody* BodyOf(const Collider& c) const override { return objects.bodyOfCollider(c); }
  uint32_t HeardBy(const Collider& c, const Rigidbody* body) override {
    const int i = c.link_.index;
    if (i >= 0 && i < static_cast<int>(objects.colliders.size()) && objects.colliders[static_cast<size_t>(i)].collider == &c)
      return objects.current(i).heard;
    return ContactTracker::Heard(c, body);
  }
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) { impl_->objects.world = &world; }
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::ObjectChanged(GameObject& object, ObjectChange what) { impl_->objects.Changed(object, what); }

void PhysicsWorld::PhysicsStep(float dt) {
  PhysicsObjects& o = impl_->objects;
  o.SyncAll();
  o.ApplyDrag(dt);
  o.Simulate(dt);
  o.WriteBack();
  collectPairs();
  impl_->contacts.Dispatch(world_);
}

// Hands the touching pairs of Bullet's manifolds to the tracker. The first
// pass only finds the collider slots; the second reads their records,
// fetched a few pairs ahead so their memory arrives in time.
void PhysicsWorld::collectPairs() {
  PhysicsObjects& o = impl_->objects;
  ContactTracker& tracker = impl_->contacts;
  std::vector<Candidate>& found = impl_->candidates;
  found.clear();
  tracker.BeginStep();
  const int n = o.dispatcher.getNumManifolds();
  for (int m = 0; m < n; ++m) {
    const btPersistentManifold* man = o.dispatcher.getManifoldByIndexInternal(m);
    const int points = man->getNumContacts();
    if (points == 0) continue;
    int touch = 0;
    while (touch < points && man->getContactPoint(touch).getDistance() >= kTouchDistance) ++touch;
    if (touch == points) continue;
    // Child indices are read only for objects that stand for several colliders.
    int s0 = man->getBody0()->getUserIndex3();
    int s1 = man->getBody1()->getUserIndex3();
    if (s0 < 0) s0 = o.slotOf(*man->getBody0(), man->getContactPoint(0).m_index0);
    if (s1 < 0) s1 = o.slotOf(*man->getBody1(), man->getContactPoint(0).m_index1);
    if (s0 < 0 || s1 < 0 || s0 == s1) continue;
    found.push_back({s0, s1, man, touch});
  }
  const size_t count = found.size();
  for (size_t k = 0; k < count; ++k) {
    if (k + 4 < count) {
      __builtin_prefetch(&o.colliders[static_cast<size_t>(found[k + 4].s0)]);
      __builtin_prefetch(&o.colliders[static_cast<size_t>(found[k + 4].s1)]);
    }
    const Candidate& f = found[k];
    const PhysicsObjects::ColliderRec& r0 = o.current(f.s0);
    const PhysicsObjects::ColliderRec& r1 = o.current(f.s1);
    if (r0.gone || r1.gone) continue;
    if (o.anyIgnored() && o.ignored(r0.layer, r1.layer)) continue;
    const bool trigger = r0.trigger || r1.trigger;
    const btPersistentManifold& man = *f.manifold;
    const int points = man.getNumContacts();
    int i = f.touch;
    if (trigger) {  // triggers need penetration
      while (i < points && man.getContactPoint(i).getDistance() >= 0.0f) ++i;
      if (i == points) continue;
    }
    const float limit = trigger ? 0.0f : kTouchDistance;
    ContactTracker::Side side0{r0.collider, r0.id, nullptr, {}, r0.heard};
    ContactTracker::Side side1{r1.collider, r1.id, nullptr, {}, r1.heard};
    side0.body = o.bodyMoving(r0, side0.velocity);
    side1.body = o.bodyMoving(r1, side1.velocity);
    if (!tracker.Add(side0, side1, trigger)) continue;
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
  return cast(origin, direction, out, maxDistance, layerMask, triggers, false);
}

// Objects are tested in the order the ray enters their bounds; a nearest-hit
// query stops once the next one starts past its best hit, which a nearer
// object can no longer beat.
int PhysicsWorld::cast(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& out,
                       float maxDistance, int layerMask, QueryTriggerInteraction triggers, bool nearestOnly) {
  out.clear();
  PhysicsObjects& o = impl_->objects;
  if (o.colliderCount == 0) return 0;
  const Vector3 dir = direction.normalized();
  if (!origin.isFinite() || !dir.isFinite() || dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return 0;
  o.SyncPoses();
  // An unlimited ray ends just past the far side of everything in the world.
  btVector3 lo, hi;
  o.broadphase.getBroadphaseAabb(lo, hi);
  Impl::Reach& world = impl_->reach;
  if (!(lo == world.lo && hi == world.hi)) world = {lo, hi, fromBt(hi - lo).magnitude() * 0.5f};
  // The reach is at least the half diagonal and 1 more: a ray no longer than
  // that needs no more of it.
  float length = maxDistance;
  if (!(maxDistance <= world.halfDiagonal + 1.0f)) {
    const Vector3 mid = fromBt((lo + hi) * 0.5f);
    length = std::min(maxDistance, (origin - mid).magnitude() + world.halfDiagonal + 1.0f);
  }
  const Vector3 end = origin + dir * length;
  const btVector3 from = toBt(origin), to = toBt(end);
  std::vector<RayObject>& objects = impl_->rayObjects;
  objects.clear();
  BoundsCollector found(from, to, objects);
  o.broadphase.rayTest(from, to, found);
  if (nearestOnly)
    std::sort(objects.begin(), objects.end(), [](const RayObject& a, const RayObject& b) {
      return a.enter != b.enter ? a.enter < b.enter : a.uid < b.uid;
    });
  const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
  const btVector3 unit = toBt(dir);
  std::vector<RawHit>& raw = impl_->rawHits;
  float best = Mathf::Infinity;
  const float slack = kBoundsSlack / length;
  // Whether a hit on the collider counts: one the query takes, and not
  // holding the ray's origin (a ray from inside passes). An own object's
  // record holds its collider's world geometry as of the sync.
  const auto takes = [&](const Collider& c) {
    return !gone(c) && (hitTriggers || !c.isTrigger()) && ((static_cast<uint32_t>(layerMask) >> (c.layer() & 31)) & 1u);
  };
  const auto holdsOrigin = [&](const Collider& c, const ColliderGeometry* synced) {
    return synced ? synced->Contains(origin) : ColliderGeometry::Of(c).Contains(origin);
  };
  const auto nearer = [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->id() < b.collider->id();
  };
  for (const RayObject& r : objects) {
    if (nearestOnly && r.enter > best + slack) break;
    // An object of one collider whose hits would not count is not tested.
    const auto* only = static_cast<const Collider*>(r.object->getUserPointer());
    const ColliderGeometry* synced = r.object->getUserIndex2() == PhysicsObjects::kOwnObject
                                         ? &o.colliders[static_cast<size_t>(r.object->getUserIndex())].geom
                                         : nullptr;
    if (only && !takes(*only)) continue;
    raw.clear();
    rayObject(*r.object, from, unit, length, raw);
    // Asked only of a collider the ray meets.
    if (only && !raw.empty() && holdsOrigin(*only, synced)) continue;
    for (const auto& h : raw) {
      Collider* c = o.colliderOf(*r.object, h.child);
      if (!c || (c != only && (!takes(*c) || holdsOrigin(*c, nullptr)))) continue;
      RaycastHit hit;
      hit.collider = c;
      hit.distance = h.fraction * length;
      best = std::min(best, h.fraction);
      // A nearest-hit query keeps its nearest only.
      if (nearestOnly && !out.empty() && !nearer(hit, out.front())) continue;
      hit.gameObject = &c->gameObject();
      hit.rigidbody = o.bodyOfCollider(*c);
      hit.point = origin + dir * hit.distance;
      hit.normal = h.normal.normalized();
      if (nearestOnly && !out.empty())
        out.front() = hit;
      else
        out.push_back(hit);
    }
  }
  if (nearestOnly) return static_cast<int>(out.size());
  std::sort(out.begin(), out.end(), nearer);
  out.erase(std::unique(out.begin(), out.end(),
                        [](const RaycastHit& a, const RaycastHit& b) { return a.collider == b.collider; }),
            out.end());
  return static_cast<int>(out.size());
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit>& hits = impl_->nearestHits;
  if (cast(origin, direction, hits, maxDistance, layerMask, triggers, true) == 0) return false;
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

void PhysicsWorld::FrictionChanged(Collider& c) {
  if (c.link_.world == this) impl_->objects.FrictionChanged(c);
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
