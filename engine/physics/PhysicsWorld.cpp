#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

btVector3 toBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion toBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Collision objects say what they stand for in their user indices.
constexpr int kOwnObject = 0;  // userIndex = collider slot
constexpr int kBodyObject = 1;  // userIndex = body slot; child index = collider
constexpr uint64_t kNever = ~uint64_t{0};

std::unique_ptr<btCollisionShape> makeShape(const ColliderGeometry& g) {
  switch (g.kind) {
    case ColliderShape::Box: {
      auto box = std::make_unique<btBoxShape>(toBt(g.halfExtents));
      const float smallest = std::min({g.halfExtents.x, g.halfExtents.y, g.halfExtents.z});
      box->setMargin(std::clamp(smallest * 0.5f, 0.0f, 0.04f));
      return box;
    }
    case ColliderShape::Sphere: return std::make_unique<btSphereShape>(g.radius);
    case ColliderShape::Capsule:
      if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(g.radius, g.halfHeight * 2.0f);
      if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(g.radius, g.halfHeight * 2.0f);
      return std::make_unique<btCapsuleShape>(g.radius, g.halfHeight * 2.0f);
  }
  return nullptr;
}

bool sameSize(const ColliderGeometry& a, const ColliderGeometry& b) {
  ColliderGeometry x = a;
  x.center = b.center;
  x.rotation = b.rotation;
  return x.SameAs(b);
}

// A free slot of a record table, or a new one at the end.
template <class Rec>
int takeSlot(std::vector<Rec>& table, std::vector<int>& free) {
  if (free.empty()) {
    table.emplace_back();
    return static_cast<int>(table.size()) - 1;
  }
  const int slot = free.back();
  free.pop_back();
  return slot;
}

bool finite(const btTransform& t, const btVector3& v, const btVector3& w) {
  const btVector3& o = t.getOrigin();
  const btQuaternion q = t.getRotation();
  return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.x()) &&
         std::isfinite(q.y()) && std::isfinite(q.z()) && std::isfinite(q.w()) && std::isfinite(v.length2()) &&
         std::isfinite(w.length2());
}

}  // namespace

struct PhysicsWorld::Impl {
  struct ColliderRec {
    Collider* collider = nullptr;  // null: free slot
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> own;  // static or trigger colliders
    int body = -1;                           // compound member: body slot
    int child = -1;                          // index in the compound
    uint64_t version = kNever;
    ColliderGeometry geom;  // world pose for own objects, body-relative for members
    int layer = 0;
  };
  struct BodyRec {
    Rigidbody* rb = nullptr;  // null: free slot
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<int> children;  // collider slots in child order
    uint64_t version = kNever;
    bool rebuild = true;
    int layer = 0;
    Vector3 preVelocity;
  };
  struct Pair {
    uint64_t idA = 0, idB = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    uint32_t contactBegin = 0, contactCount = 0;
    Vector3 relativeVelocity;  // b's body minus a's
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    Pair pair;
  };
  struct Filter : btOverlapFilterCallback {
    Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      return impl->mayTouch(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                            *static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
  };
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

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  Filter filter;

  std::vector<ColliderRec> colliders;
  std::vector<int> freeColliders;
  std::vector<BodyRec> bodies;
  std::vector<int> freeBodies;
  uint64_t nextId = 1;
  uint32_t ignore[32] = {};
  bool refilterAll = false;
  int colliderCount = 0, bodyCount = 0;

  // Reused every step.
  std::vector<Pair> pairs, previous;
  std::vector<ContactPoint> contacts;
  std::vector<Event> events;
  Collision collision;
  std::vector<RawHit> rawHits;

  Impl() {
    filter.impl = this;
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setGravity(btVector3(0, -9.81f, 0));
  }

  ~Impl() {
    for (auto& c : colliders)
      if (c.collider) {
        if (c.own) dynamics.removeCollisionObject(c.own.get());
        c.collider->link_ = {};
      }
    for (auto& b : bodies)
      if (b.rb) {
        dynamics.removeRigidBody(b.body.get());
        b.rb->link_ = {};
      }
  }

  bool ignored(int a, int b) const { return a >= 0 && a < 32 && b >= 0 && b < 32 && ((ignore[a] >> b) & 1u); }

  // Body slot an object moves with, or -1.
  int bodyOf(const btCollisionObject& o) const {
    if (o.getUserIndex2() == kBodyObject) return o.getUserIndex();
    return colliders[static_cast<size_t>(o.getUserIndex())].body;
  }
  bool isTrigger(const btCollisionObject& o) const {
    return o.getUserIndex2() == kOwnObject && colliders[static_cast<size_t>(o.getUserIndex())].collider->isTrigger();
  }
  bool isDynamic(const btCollisionObject& o) const {
    return o.getUserIndex2() == kBodyObject && !o.isStaticOrKinematicObject();
  }
  int layerOf(const btCollisionObject& o) const {
    return o.getUserIndex2() == kBodyObject ? bodies[static_cast<size_t>(o.getUserIndex())].layer
                                            : colliders[static_cast<size_t>(o.getUserIndex())].layer;
  }

  bool mayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
    const int ba = bodyOf(a), bb = bodyOf(b);
    if (ba >= 0 && ba == bb) return false;  // parts of one body
    const bool trigger = isTrigger(a) || isTrigger(b);
    if (!trigger && !isDynamic(a) && !isDynamic(b)) return false;  // static and kinematic pairs need a trigger
    return !ignored(layerOf(a), layerOf(b));
  }

  Collider* colliderOf(const btCollisionObject& o, int child) const {
    if (o.getUserIndex2() == kOwnObject) return colliders[static_cast<size_t>(o.getUserIndex())].collider;
    const BodyRec& b = bodies[static_cast<size_t>(o.getUserIndex())];
    if (child < 0 || child >= static_cast<int>(b.children.size())) return nullptr;
    return colliders[static_cast<size_t>(b.children[static_cast<size_t>(child)])].collider;
  }

  // ---- poses ----------------------------------------------------------------

  static btTransform bodyFrame(const Rigidbody& rb) {
    const Transform& t = rb.transform();
    const Quaternion q = t.rotation();
    return btTransform(toBt(q), toBt(t.position() + q * rb.centerOfMass()));
  }

  static ColliderGeometry relativeTo(const ColliderGeometry& g, const btTransform& frame) {
    ColliderGeometry r = g;
    const Quaternion inv = fromBt(frame.getRotation()).Inverse();
    r.center = inv * (g.center - fromBt(frame.getOrigin()));
    r.rotation = inv * g.rotation;
    return r;
  }

  static btTransform poseOf(const ColliderGeometry& g) { return btTransform(toBt(g.rotation), toBt(g.center)); }

  // ---- bodies -----------------------------------------------------------------

  void applySettings(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    const bool inWorld = body.getBroadphaseHandle() != nullptr;
    if (inWorld) dynamics.removeRigidBody(&body);
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rb.isKinematic()) {
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      body.setMassProps(0, btVector3(0, 0, 0));
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.setActivationState(DISABLE_DEACTIVATION);
    } else {
      btVector3 inertia(0, 0, 0);
      if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(rb.mass(), inertia);
      body.setMassProps(rb.mass(), inertia);
      if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
      body.activate(true);
    }
    body.setCollisionFlags(flags);
    body.setFlags(rb.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    const int c = rb.constraints();
    body.setLinearFactor(btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
    body.setAngularFactor(btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
    body.updateInertiaTensor();
    dynamics.addRigidBody(&body);
    if (!rb.useGravity()) body.setGravity(btVector3(0, 0, 0));
  }

  // Puts the compound's children back in slot order from the member list.
  void rebuildCompound(BodyRec& b) {
    b.rebuild = false;
    btCompoundShape& cs = *b.compound;
    while (cs.getNumChildShapes() > 0) cs.removeChildShapeByIndex(cs.getNumChildShapes() - 1);
    for (size_t i = 0; i < b.children.size(); ++i) {
      ColliderRec& c = colliders[static_cast<size_t>(b.children[i])];
      c.child = static_cast<int>(i);
      cs.addChildShape(poseOf(c.geom), c.shape.get());
    }
    applySettings(b);
  }

  void syncBody(BodyRec& b) {
    const Transform& t = b.rb->transform();
    if (t.version() == b.version) return;
    b.version = t.version();
    const btTransform frame = bodyFrame(*b.rb);
    b.body->setWorldTransform(frame);
    // A kinematic body gets its velocity from the pose change over the step.
    if (!b.rb->isKinematic()) b.body->setInterpolationWorldTransform(frame);
    if (b.body->getBroadphaseHandle()) dynamics.updateSingleAabb(b.body.get());
    if (!b.rb->isKinematic()) b.body->activate(true);
  }

  // ---- colliders --------------------------------------------------------------

  // Triggers keep their own object but still belong to a body for pairing.
  int attachTarget(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
      if (auto* rb = t->gameObject().GetComponent<Rigidbody>())
        if (rb->link_.linked()) return rb->link_.index;
    return -1;
  }

  void makeOwnObject(ColliderRec& r, int slot) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(r.shape.get());
    obj->setWorldTransform(poseOf(r.geom));
    obj->setUserIndex(slot);
    obj->setUserIndex2(kOwnObject);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (r.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    if (r.collider->isTrigger()) obj->setActivationState(DISABLE_DEACTIVATION);
    dynamics.addCollisionObject(obj.get());
    r.own = std::move(obj);
  }

  // Places a collider as a compound member or as its own object.
  void place(int slot) {
    ColliderRec& r = colliders[static_cast<size_t>(slot)];
    r.body = attachTarget(*r.collider);
    ColliderGeometry world = ColliderGeometry::Of(*r.collider);
    r.version = r.collider->transform().version();
    r.layer = r.collider->layer();
    r.shape = makeShape(world);
    if (r.body >= 0 && !r.collider->isTrigger()) {
      BodyRec& b = bodies[static_cast<size_t>(r.body)];
      r.geom = relativeTo(world, bodyFrame(*b.rb));
      b.children.push_back(slot);
      rebuildCompound(b);
    } else {
      r.geom = world;
      makeOwnObject(r, slot);
    }
  }

  void unplace(int slot) {
    ColliderRec& r = colliders[static_cast<size_t>(slot)];
    if (r.own) {
      dynamics.removeCollisionObject(r.own.get());
      r.own.reset();
    } else if (r.body >= 0) {
      BodyRec& b = bodies[static_cast<size_t>(r.body)];
      b.children.erase(std::remove(b.children.begin(), b.children.end(), slot), b.children.end());
      rebuildCompound(b);
    }
    r.body = -1;
    r.child = -1;
    r.shape.reset();
  }

  void syncCollider(int slot) {
    ColliderRec& r = colliders[static_cast<size_t>(slot)];
    const Collider& c = *r.collider;
    const uint64_t v = c.transform().version();
    const int layer = c.layer();
    if (layer != r.layer) {
      r.layer = layer;
      if (r.own) refilter(*r.own);
    }
    if (v == r.version) return;
    r.version = v;
    const ColliderGeometry world = ColliderGeometry::Of(c);
    if (r.own) {
      if (!sameSize(world, r.geom)) {
        r.shape = makeShape(world);
        r.own->setCollisionShape(r.shape.get());
        dynamics.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(r.own->getBroadphaseHandle(), &dispatcher);
      }
      r.geom = world;
      r.own->setWorldTransform(poseOf(world));
      dynamics.updateSingleAabb(r.own.get());
      return;
    }
    BodyRec& b = bodies[static_cast<size_t>(r.body)];
    const ColliderGeometry rel = relativeTo(world, bodyFrame(*b.rb));
    if (rel.SameAs(r.geom)) return;
    if (!sameSize(rel, r.geom)) r.shape = makeShape(rel);
    r.geom = rel;
    b.rebuild = true;
  }

  // Re-adds an object so the broadphase asks the filter again.
  void refilter(btCollisionObject& o) {
    if (auto* rb = btRigidBody::upcast(&o)) {
      dynamics.removeRigidBody(rb);
      dynamics.addRigidBody(rb);
    } else {
      dynamics.removeCollisionObject(&o);
      dynamics.addCollisionObject(&o);
    }
  }

  void dropPairs(uint64_t id) {
    previous.erase(std::remove_if(previous.begin(), previous.end(),
                                  [id](const Pair& p) { return p.idA == id || p.idB == id; }),
                   previous.end());
  }

  // ---- step -----------------------------------------------------------------

  void syncAll() {
    if (refilterAll) {
      refilterAll = false;
      for (auto& c : colliders)
        if (c.own) refilter(*c.own);
      for (auto& b : bodies)
        if (b.rb) refilter(*b.body);
    }
    for (auto& b : bodies) {
      if (!b.rb) continue;
      const int layer = b.rb->gameObject().layer();
      if (layer != b.layer) {
        b.layer = layer;
        refilter(*b.body);
      }
      syncBody(b);
    }
    for (size_t i = 0; i < colliders.size(); ++i)
      if (colliders[i].collider) syncCollider(static_cast<int>(i));
    for (auto& b : bodies)
      if (b.rb && b.rebuild) rebuildCompound(b);
  }

  void applyDrag(float dt) {
    for (auto& b : bodies) {
      if (!b.rb || b.rb->isKinematic()) continue;
      b.preVelocity = fromBt(b.body->getLinearVelocity());
      if (!b.body->isActive()) continue;
      const float lin = std::max(0.0f, 1.0f - b.rb->drag() * dt);
      const float ang = std::max(0.0f, 1.0f - b.rb->angularDrag() * dt);
      if (lin != 1.0f) b.body->setLinearVelocity(b.body->getLinearVelocity() * lin);
      if (ang != 1.0f) b.body->setAngularVelocity(b.body->getAngularVelocity() * ang);
    }
  }

  void writeBack() {
    for (auto& b : bodies) {
      if (!b.rb || b.rb->isKinematic() || !b.body->isActive()) continue;
      btRigidBody& body = *b.body;
      Transform& t = b.rb->transform();
      if (!finite(body.getWorldTransform(), body.getLinearVelocity(), body.getAngularVelocity())) {
        Log::Write("Rigidbody on " + b.rb->gameObject().name() + ": non-finite simulation result refused");
        body.setWorldTransform(bodyFrame(*b.rb));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        continue;
      }
      const btScalar speed = body.getLinearVelocity().length();
      if (speed > Rigidbody::kMaxSpeed) body.setLinearVelocity(body.getLinearVelocity() * (Rigidbody::kMaxSpeed / speed));
      const btTransform& frame = body.getWorldTransform();
      const Quaternion q = fromBt(frame.getRotation()).normalized();
      t.setRotation(q);
      t.setPosition(fromBt(frame.getOrigin()) - q * b.rb->centerOfMass());
      b.version = t.version();
    }
  }

  Vector3 velocityOf(const Collider* c) const {
    const int slot = c->link_.index;
    const int body = colliders[static_cast<size_t>(slot)].body;
    if (body < 0) return {};
    const BodyRec& b = bodies[static_cast<size_t>(body)];
    return b.rb->isKinematic() ? Vector3() : b.preVelocity;
  }

  static bool gone(const Collider* c) { return c->destroyed() || c->gameObject().destroyed(); }

  void collectPairs() {
    pairs.clear();
    contacts.clear();
    const int n = dispatcher.getNumManifolds();
    for (int m = 0; m < n; ++m) {
      const btPersistentManifold& man = *dispatcher.getManifoldByIndexInternal(m);
      const int points = man.getNumContacts();
      if (points == 0) continue;
      const btCollisionObject& o0 = *man.getBody0();
      const btCollisionObject& o1 = *man.getBody1();
      const btManifoldPoint& first = man.getContactPoint(0);
      Collider* c0 = colliderOf(o0, first.m_index0);
      Collider* c1 = colliderOf(o1, first.m_index1);
      if (!c0 || !c1 || c0 == c1 || gone(c0) || gone(c1)) continue;
      if (ignored(c0->layer(), c1->layer())) continue;
      const bool trigger = c0->isTrigger() || c1->isTrigger();
      const float limit = trigger ? 0.0f : kTouchDistance;  // triggers need penetration
      const bool swap = c0->id() > c1->id();
      Pair p;
      p.a = swap ? c1 : c0;
      p.b = swap ? c0 : c1;
      p.idA = p.a->id();
      p.idB = p.b->id();
      p.trigger = trigger;
      p.contactBegin = static_cast<uint32_t>(contacts.size());
      bool touching = false;
      for (int i = 0; i < points; ++i) {
        const btManifoldPoint& pt = man.getContactPoint(i);
        if (pt.getDistance() >= limit) continue;
        touching = true;
        if (trigger) break;  // one point is enough to know they overlap
        const Vector3 normal = fromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);  // towards a
        const Vector3 at = (fromBt(pt.getPositionWorldOnA()) + fromBt(pt.getPositionWorldOnB())) * 0.5f;
        contacts.push_back({at, normal, pt.getDistance(), p.a, p.b});
      }
      p.contactCount = static_cast<uint32_t>(contacts.size()) - p.contactBegin;
      if (!touching) continue;
      p.relativeVelocity = velocityOf(p.b) - velocityOf(p.a);
      pairs.push_back(p);
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& x, const Pair& y) { return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB; });
    pairs.erase(std::unique(pairs.begin(), pairs.end(),
                            [](const Pair& x, const Pair& y) { return x.idA == y.idA && x.idB == y.idB; }),
                pairs.end());
  }

  void diff() {
    events.clear();
    size_t i = 0, j = 0;
    auto less = [](const Pair& x, const Pair& y) { return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB; };
    while (i < previous.size() || j < pairs.size()) {
      if (j == pairs.size() || (i < previous.size() && less(previous[i], pairs[j]))) {
        const Pair& p = previous[i++];
        if (!gone(p.a) && !gone(p.b)) events.push_back({Phase::Exit, p});
      } else if (i == previous.size() || less(pairs[j], previous[i])) {
        events.push_back({Phase::Enter, pairs[j++]});
      } else {
        // The kind of a pair can change only through re-registration, which drops it.
        events.push_back({Phase::Stay, pairs[j++]});
        ++i;
      }
    }
    previous.swap(pairs);
  }

  template <class F>
  static void raise(GameObject& o, uint32_t bit, World& world, const char* what, F& call) {
    const auto& comps = o.components();
    for (size_t k = 0; k < comps.size(); ++k) {
      Component* c = comps[k].get();
      if (!(c->callbacks() & bit) || !c->isActiveAndEnabled()) continue;
      world.Guard(c, what, [&] { call(*c); });
    }
  }

  // Calls every receiver on the side of `self`: its object, then its body's.
  template <class F>
  static void raiseSide(Collider& self, Rigidbody* selfBody, uint32_t bit, World& world, const char* what, F&& call) {
    GameObject& own = self.gameObject();
    raise(own, bit, world, what, call);
    if (selfBody && &selfBody->gameObject() != &own) raise(selfBody->gameObject(), bit, world, what, call);
  }

  Rigidbody* bodyOfCollider(const Collider& c) const {
    if (!c.link_.linked()) return c.attachedRigidbody();
    const int body = colliders[static_cast<size_t>(c.link_.index)].body;
    return body >= 0 ? bodies[static_cast<size_t>(body)].rb : nullptr;
  }

  void fillCollision(const Pair& p, bool sideA, Phase phase) {
    Collider* other = sideA ? p.b : p.a;
    Rigidbody* otherBody = bodyOfCollider(*other);
    collision.collider = other;
    collision.rigidbody = otherBody;
    collision.otherBodyObject = otherBody ? &otherBody->gameObject() : nullptr;
    collision.gameObject = otherBody ? &otherBody->gameObject() : &other->gameObject();
    collision.relativeVelocity = sideA ? p.relativeVelocity : p.relativeVelocity * -1.0f;
    collision.contacts.clear();
    if (phase == Phase::Exit) return;
    for (uint32_t k = 0; k < p.contactCount; ++k) {
      ContactPoint cp = contacts[p.contactBegin + k];
      if (!sideA) {
        cp.normal = cp.normal * -1.0f;
        std::swap(cp.thisCollider, cp.otherCollider);
      }
      collision.contacts.push_back(cp);
    }
  }

  void dispatch(World& world) {
    static constexpr const char* kTriggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static constexpr const char* kCollisionNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    for (const Event& e : events) {
      const Pair& p = e.pair;
      const int ph = static_cast<int>(e.phase);
      for (int side = 0; side < 2; ++side) {
        Collider& self = side == 0 ? *p.a : *p.b;
        Collider& other = side == 0 ? *p.b : *p.a;
        Rigidbody* selfBody = bodyOfCollider(self);
        if (p.trigger) {
          raiseSide(self, selfBody, kCbTrigger, world, kTriggerNames[ph], [&](Component& c) {
            if (ph == 0) c.OnTriggerEnter(other);
            else if (ph == 1) c.OnTriggerStay(other);
            else c.OnTriggerExit(other);
          });
        } else {
          fillCollision(p, side == 0, e.phase);
          raiseSide(self, selfBody, kCbCollision, world, kCollisionNames[ph], [&](Component& c) {
            if (ph == 0) c.OnCollisionEnter(collision);
            else if (ph == 1) c.OnCollisionStay(collision);
            else c.OnCollisionExit(collision);
          });
        }
      }
    }
  }
};

// ---- PhysicsWorld ---------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::PhysicsStep(float dt) {
  Impl& m = *impl_;
  m.syncAll();
  m.applyDrag(dt);
  m.dynamics.stepSimulation(dt, 0, dt);
  m.writeBack();
  m.collectPairs();
  m.diff();
  m.dispatch(world_);
}

void PhysicsWorld::SimulateOnly(float dt) { impl_->dynamics.stepSimulation(dt, 0, dt); }

Vector3 PhysicsWorld::gravity() const { return fromBt(impl_->dynamics.getGravity()); }

void PhysicsWorld::setGravity(const Vector3& g) {
  if (!g.isFinite()) {
    Log::Write("Physics: refused a non-finite gravity");
    return;
  }
  impl_->dynamics.setGravity(toBt(g));
  for (auto& b : impl_->bodies)
    if (b.rb && !b.rb->isKinematic()) b.body->activate(true);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Write("Physics: layers must be 0..31");
    return;
  }
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  if (ignore) {
    impl_->ignore[a] |= 1u << b;
    impl_->ignore[b] |= 1u << a;
  } else {
    impl_->ignore[a] &= ~(1u << b);
    impl_->ignore[b] &= ~(1u << a);
  }
  impl_->refilterAll = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return impl_->ignored(a, b); }

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& out,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  out.clear();
  Impl& m = *impl_;
  if (m.colliderCount == 0) return 0;
  const Vector3 dir = direction.normalized();
  if (!origin.isFinite() || !dir.isFinite() || dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return 0;
  m.syncAll();
  // An unlimited ray ends just past the far side of everything in the world.
  btVector3 lo, hi;
  m.broadphase.getBroadphaseAabb(lo, hi);
  const Vector3 mid = fromBt((lo + hi) * 0.5f);
  const float reach = (origin - mid).magnitude() + fromBt(hi - lo).magnitude() * 0.5f + 1.0f;
  const float length = std::min(maxDistance, reach);
  const Vector3 end = origin + dir * length;
  m.rawHits.clear();
  Impl::RayCollector cb;
  cb.out = &m.rawHits;
  m.dynamics.rayTest(toBt(origin), toBt(end), cb);
  const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
  for (const auto& h : m.rawHits) {
    Collider* c = m.colliderOf(*h.object, h.child);
    if (!c || Impl::gone(c)) continue;
    if (c->isTrigger() && !hitTriggers) continue;
    if (!((static_cast<uint32_t>(layerMask) >> (c->layer() & 31)) & 1u)) continue;
    if (ColliderGeometry::Of(*c).Contains(origin)) continue;
    RaycastHit hit;
    hit.collider = c;
    hit.gameObject = &c->gameObject();
    hit.rigidbody = m.bodyOfCollider(*c);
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

int PhysicsWorld::colliderCount() const { return impl_->colliderCount; }
int PhysicsWorld::bodyCount() const { return impl_->bodyCount; }
int PhysicsWorld::pairCount() const { return static_cast<int>(impl_->previous.size()); }

void PhysicsWorld::Add(Collider& c) {
  if (c.link_.linked()) return;
  Impl& m = *impl_;
  const int slot = takeSlot(m.colliders, m.freeColliders);
  if (c.link_.id == 0) c.link_.id = m.nextId++;
  c.link_.world = this;
  c.link_.index = slot;
  m.colliders[static_cast<size_t>(slot)].collider = &c;
  ++m.colliderCount;
  m.place(slot);
}

void PhysicsWorld::Remove(Collider& c) {
  if (c.link_.world != this) return;
  Impl& m = *impl_;
  const int slot = c.link_.index;
  m.unplace(slot);
  m.colliders[static_cast<size_t>(slot)] = {};
  m.freeColliders.push_back(slot);
  m.dropPairs(c.link_.id);
  c.link_.world = nullptr;
  c.link_.index = -1;
  --m.colliderCount;
}

void PhysicsWorld::ShapeChanged(Collider& c) {
  if (c.link_.world == this) impl_->colliders[static_cast<size_t>(c.link_.index)].version = kNever;
}

void PhysicsWorld::Add(Rigidbody& rb) {
  if (rb.link_.linked()) return;
  Impl& m = *impl_;
  const int slot = takeSlot(m.bodies, m.freeBodies);
  Impl::BodyRec& b = m.bodies[static_cast<size_t>(slot)];
  b.rb = &rb;
  b.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, b.compound.get());
  info.m_startWorldTransform = Impl::bodyFrame(rb);
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserIndex(slot);
  b.body->setUserIndex2(kBodyObject);
  b.body->setLinearVelocity(toBt(rb.velocity_));
  b.body->setAngularVelocity(toBt(rb.angularVelocity_));
  b.version = rb.transform().version();
  b.layer = rb.gameObject().layer();
  b.preVelocity = rb.velocity_;
  b.children.clear();
  rb.link_.world = this;
  rb.link_.index = slot;
  rb.link_.body = b.body.get();
  ++m.bodyCount;
  m.rebuildCompound(b);
  // Adopt registered colliders below that now belong to this body.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
    if (c->link_.world == this && m.attachTarget(*c) != m.colliders[static_cast<size_t>(c->link_.index)].body) {
      m.unplace(c->link_.index);
      m.place(c->link_.index);
    }
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  if (rb.link_.world != this) return;
  Impl& m = *impl_;
  const int slot = rb.link_.index;
  Impl::BodyRec& b = m.bodies[static_cast<size_t>(slot)];
  rb.velocity_ = fromBt(b.body->getLinearVelocity());
  rb.angularVelocity_ = fromBt(b.body->getAngularVelocity());
  m.dynamics.removeRigidBody(b.body.get());
  rb.link_.world = nullptr;
  rb.link_.body = nullptr;
  rb.link_.index = -1;
  // Members fall back to an outer body or become static colliders.
  const std::vector<int> members = b.children;
  for (int c : members) {
    m.colliders[static_cast<size_t>(c)].body = -1;
    m.colliders[static_cast<size_t>(c)].shape.reset();
  }
  b.children.clear();
  for (int c : members) m.place(c);
  for (auto& other : m.colliders)
    if (other.collider && other.own && other.body == slot) other.body = m.attachTarget(*other.collider);
  m.bodies[static_cast<size_t>(slot)] = {};
  m.freeBodies.push_back(slot);
  --m.bodyCount;
}

void PhysicsWorld::SettingsChanged(Rigidbody& rb) {
  if (rb.link_.world == this) impl_->applySettings(impl_->bodies[static_cast<size_t>(rb.link_.index)]);
}

void PhysicsWorld::Teleport(Rigidbody& rb, const Vector3&, const Quaternion&) {
  if (rb.link_.world == this) impl_->syncBody(impl_->bodies[static_cast<size_t>(rb.link_.index)]);
}

}  // namespace eng
