/*
 * Keeps the Bullet side of registered colliders and rigid bodies in two slot tables; the slot is
 * written both into the component's link and into the Bullet object's user index, so callbacks can
 * find the record again. A solid collider under a body becomes a child of that body's compound,
 * while a trigger or a collider with no body gets a collision object of its own. Placing or
 * unplacing a member rebuilds the compound, which takes the body out of the world and lets
 * applySettings add it again. During a step updateAabbs starts a new numbered pass, and the near
 * callback uses that number to leave alone pairs whose contacts need no new look. Slots are
 * reused, so a record leaves the world and its watch list before it is cleared.
 */
#include "engine/physics/PhysicsObjects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

// Builds the shape from the sizes alone; centre and rotation go into the compound child or the
// object's transform instead. The caller owns the result, and an unknown kind gives null.
std::unique_ptr<btCollisionShape> PhysicsObjects::makeShape(const ColliderGeometry& g) {
  switch (g.kind) {
    case ColliderShape::Box: {
      auto box = std::make_unique<btBoxShape>(toBt(g.halfExtents));
      const float smallest = std::min({g.halfExtents.x, g.halfExtents.y, g.halfExtents.z});
      // The margin is cut out of the box's own extents, so a thin box needs a smaller one: a
      // smallest half extent of 0.02 gives 0.01, while 0.5 gives 0.25, held to 0.04.
      box->setMargin(std::clamp(smallest * 0.5f, 0.0f, 0.04f));
      return box;
    }
    case ColliderShape::Sphere: return std::make_unique<btSphereShape>(g.radius);
    case ColliderShape::Capsule:
      // Bullet's capsule height leaves out the round ends, so radius 0.5 with halfHeight 0.5 makes
      // a capsule 2 long in all.
      if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(g.radius, g.halfHeight * 2.0f);
      if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(g.radius, g.halfHeight * 2.0f);
      return std::make_unique<btCapsuleShape>(g.radius, g.halfHeight * 2.0f);
  }
  return nullptr;
}

// Gives a copy of a the placement of b, so that SameAs is left to compare only what makeShape
// depends on.
bool PhysicsObjects::sameSize(const ColliderGeometry& a, const ColliderGeometry& b) {
  ColliderGeometry x = a;
  x.center = b.center;
  x.rotation = b.rotation;
  return x.SameAs(b);
}

namespace {

// A free slot of a record table, the last freed first. New records come
// eight at a time and then half the table again, the spare ones free in
// ascending order (the slots handed out are the ones made one at a time
// would have been); made(rec) readies each new one, so a record taken in
// play allocates nothing.
template <class Rec, class Made>
int takeSlot(std::vector<Rec>& table, std::vector<int>& free, Made&& made) {
  if (free.empty()) {
    const size_t first = table.size();
    // From empty the table goes to 8, then 16, 24 and 36. The resize may move the records, so no
    // reference into the table may be held across this call.
    table.resize(first + std::max<size_t>(8, first / 2));
    for (size_t i = first; i < table.size(); ++i) made(table[i]);
    if (free.capacity() < table.capacity()) free.reserve(table.capacity());  // removals never allocate
    // Pushed from the top down because slots are taken from the back: growing from empty returns 0
    // and leaves 7 to 1, so the next one out is 1.
    for (size_t i = table.size() - 1; i > first; --i) free.push_back(static_cast<int>(i));
    return static_cast<int>(first);
  }
  const int slot = free.back();
  free.pop_back();
  return slot;
}

}  // namespace

// Asked when a new pair is about to enter the pair cache; a pair refused here never reaches the
// narrow phase.
bool PhysicsObjects::Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  return objects->mayTouch(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                           *static_cast<const btCollisionObject*>(p1->m_clientObject));
}

namespace {

// Bit for bit.
bool same(const btVector3& x, const btVector3& y) { return std::memcmp(&x[0], &y[0], 3 * sizeof(btScalar)) == 0; }
// Comparing bits makes 0.0 and -0.0 differ and a NaN equal to the same NaN, so a match means that
// a repeated calculation would start from identical input.
bool same(btScalar x, btScalar y) { return std::memcmp(&x, &y, sizeof(btScalar)) == 0; }

bool sameBasis(const btMatrix3x3& a, const btMatrix3x3& b) {
  return same(a[0], b[0]) && same(a[1], b[1]) && same(a[2], b[2]);
}

bool samePose(const btTransform& a, const btTransform& b) {
  return same(a.getOrigin(), b.getOrigin()) && sameBasis(a.getBasis(), b.getBasis());
}

// Bullet's box against box adds several points a pass, and may settle them
// over more than one.
bool boxy(const btCollisionShape& s) {
  // One box child is enough to count a whole compound as boxy.
  if (s.getShapeType() == BOX_SHAPE_PROXYTYPE) return true;
  if (!s.isCompound()) return false;
  const auto& c = static_cast<const btCompoundShape&>(s);
  for (int i = 0; i < c.getNumChildShapes(); ++i)
    if (c.getChildShape(i)->getShapeType() == BOX_SHAPE_PROXYTYPE) return true;
  return false;
}

}  // namespace

// Both objects of a pair with no contact response are looked at every step
// the pair lasts, so a pair that had its narrow phase before and whose
// objects stand still has had it in the last step too, with these very
// poses: its manifolds are kept as they are (box against box once settled).
void PhysicsObjects::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
  auto& own = static_cast<Dispatcher&>(d);
  PhysicsObjects& o = *own.objects;
  const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  // The number of this pass, raised by updateAabbs just before. The pair's m_internalTmpValue
  // holds the last pass in which a still box pair was found settled, or 0.
  const int now = static_cast<int>(own.narrowPhases);
  bool settling = false;  // a still box pair: watch whether this pass changes it
  if (!(a.hasContactResponse() && b.hasContactResponse())) {
    // A single & on purpose: && would skip the second call when the first object moved, and
    // unmoved needs a look in consecutive passes to be able to say yes.
    const bool still = o.unmoved(a) & o.unmoved(b);  // both looked at, every step
    if (still && pair.m_algorithm) {
      // Unless both sides hold a box, one earlier narrow phase is enough and the pair is done.
      if (!(boxy(*a.getCollisionShape()) && boxy(*b.getCollisionShape()))) return;
      // If pass 10 left the contacts unchanged it stored 10; pass 11 finds 10, stores 11 and skips
      // the work. A pass that stores 0 breaks the chain, and the pair has to settle again.
      if (pair.m_internalTmpValue == now - 1) {  // settled in the last step
        pair.m_internalTmpValue = now;
        return;
      }
      settling = true;
    }
  }
  // Comes before keep because both fill the same manifold array. The algorithm must exist, since
  // stillInside asks it for its manifolds.
  if (pair.m_algorithm && o.stillInside(pair, own.manifolds)) {
    pair.m_internalTmpValue = 0;
    return;
  }
  // The contacts have to be copied before Bullet's callback updates them in place; unchanged then
  // compares the result with the copy.
  if (settling) own.keep(pair);
  btCollisionDispatcher::defaultNearCallback(pair, d, info);
  pair.m_internalTmpValue = settling && own.unchanged(pair) ? now : 0;
}

// Stores the points of all manifolds in one flat list, with a count for each manifold so that
// unchanged can walk it in step. The pair must already have an algorithm. The arrays are emptied
// but keep their room, so repeated passes seldom allocate.
void PhysicsObjects::Dispatcher::keep(btBroadphasePair& pair) {
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  manifoldsBefore.clear();
  pointsBefore.clear();
  for (int m = 0; m < manifolds.size(); ++m) {
    const btPersistentManifold& man = *manifolds[m];
    manifoldsBefore.push_back({&man, man.getNumContacts()});
    for (int i = 0; i < man.getNumContacts(); ++i) {
      const btManifoldPoint& p = man.getContactPoint(i);
      pointsBefore.push_back({p.m_localPointA, p.m_localPointB, p.m_positionWorldOnA, p.m_positionWorldOnB,
                              p.m_normalWorldOnB, p.m_distance1, p.m_partId0, p.m_partId1, p.m_index0, p.m_index1});
    }
  }
}

// True only if the algorithm still gives the same manifolds in the same order with bit-identical
// points. The stored manifold pointers serve for identity alone and are not read through.
bool PhysicsObjects::Dispatcher::unchanged(btBroadphasePair& pair) {
  if (!pair.m_algorithm) return false;
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  if (manifolds.size() != static_cast<int>(manifoldsBefore.size())) return false;
  size_t k = 0;
  for (int m = 0; m < manifolds.size(); ++m) {
    const btPersistentManifold& man = *manifolds[m];
    const ManifoldState& was = manifoldsBefore[static_cast<size_t>(m)];
    if (&man != was.manifold || man.getNumContacts() != was.count) return false;
    for (int i = 0; i < man.getNumContacts(); ++i, ++k) {
      const btManifoldPoint& p = man.getContactPoint(i);
      // k runs on across manifolds and stays in range, because each manifold's count was matched
      // before its points are read.
      const PointState& q = pointsBefore[k];
      if (!same(p.m_localPointA, q.localA) || !same(p.m_localPointB, q.localB) || !same(p.m_positionWorldOnA, q.worldA) ||
          !same(p.m_positionWorldOnB, q.worldB) || !same(p.m_normalWorldOnB, q.normal) ||
          !same(p.m_distance1, q.distance) || p.m_partId0 != q.part0 ||
          p.m_partId1 != q.part1 || p.m_index0 != q.index0 || p.m_index1 != q.index1)
        return false;
    }
  }
  return true;
}

// Bullet calls this at the start of collision detection, ahead of the pair search and the near
// callbacks, which makes it the place to number the pass. Static and sleeping objects keep the
// bounds they have.
void PhysicsObjects::DynamicsWorld::updateAabbs() {
  ++static_cast<Dispatcher*>(getDispatcher())->narrowPhases;  // the narrow phase follows
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    if (o->isStaticObject() || !o->isActive()) continue;
    if (o->isKinematicObject() && o->getUserIndex2() == kBodyObject)
      objects->refreshBounds(objects->bodies[static_cast<size_t>(o->getUserIndex())]);
    else
      updateSingleAabb(o);
  }
}

// A kinematic body's velocities come from its pose change over the step, as
// in Bullet; a body that turned as it did the last time (most only move
// along) takes the turn rate worked out then.
void PhysicsObjects::DynamicsWorld::saveKinematicState(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {  // a kinematic body is not a static one
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
    // Bullet does the work itself where the shortcut does not hold: an object without a body
    // record, a step of zero length (the shortcut divides by it), or a motion state from which
    // Bullet would take the pose.
    if (body->getUserIndex2() != kBodyObject || timeStep == btScalar(0) || body->getMotionState()) {
      body->saveKinematicState(timeStep);
      continue;
    }
    BodyRec& b = objects->bodies[static_cast<size_t>(body->getUserIndex())];
    const btTransform& from = body->getInterpolationWorldTransform();
    const btTransform& to = body->getWorldTransform();
    // The turn rate depends only on the two bases and the step length, so equal input gives an
    // equal rate. A body that slides without turning matches step after step; one that keeps
    // turning has a new basis each time and is worked out below.
    if (same(b.turnStep, timeStep) && sameBasis(b.turnFrom, from.getBasis()) && sameBasis(b.turnTo, to.getBasis())) {
      // A move of 0.1 in a step of 0.02 gives a speed of 5.
      const btVector3 along = (to.getOrigin() - from.getOrigin()) / timeStep;
      body->setLinearVelocity(along);
      body->setAngularVelocity(b.turnRate);
      body->setInterpolationLinearVelocity(along);
      body->setInterpolationAngularVelocity(b.turnRate);
      // This pose is where the next step measures from; left behind, the next velocity would span
      // two steps.
      body->setInterpolationWorldTransform(to);
      continue;
    }
    b.turnFrom = from.getBasis();
    b.turnTo = to.getBasis();
    b.turnStep = timeStep;
    body->saveKinematicState(timeStep);
    // Read back after Bullet has worked it out, so the stored rate belongs to the bases and step
    // length just kept.
    b.turnRate = body->getAngularVelocity();
  }
}

// Bullet's pass is needed only if some body has a continuous collision threshold. Otherwise only
// its side effects are carried out: last step's predictive contacts are released and each hit
// fraction goes back to 1, so no body is held short of its full move.
void PhysicsObjects::DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
    if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0) {
      btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
      return;
    }
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1);
}

// Recomputes a body's bounds only if its proxy, shape, compound revision or pose differs from the
// last time. The proxy id is part of the test because a body removed and added again has a new
// proxy that this record has not yet described.
void PhysicsObjects::refreshBounds(BodyRec& b) {
  btRigidBody& body = *b.body;
  const btBroadphaseProxy* proxy = body.getBroadphaseHandle();
  if (!proxy || b.children.empty()) return;  // a hollow body's bounds wait (hollow())
  const btCollisionShape* shape = body.getCollisionShape();
  const int revision = b.compound->getUpdateRevision();
  if (proxy->m_uniqueId == b.boundsProxy && shape == b.boundsShape && revision == b.boundsRevision &&
      samePose(body.getWorldTransform(), b.boundsPose))
    return;
  dynamics.updateSingleAabb(&body);
  b.boundsPose = body.getWorldTransform();
  b.boundsShape = shape;
  b.boundsRevision = revision;
  b.boundsProxy = proxy->m_uniqueId;
}

// Whether the object has the same pose as in the pass before. The first call in a pass compares
// and stores; later calls in that pass, from other pairs of the same object, read the stored
// answer.
bool PhysicsObjects::unmoved(const btCollisionObject& o) {
  Seen& s = o.getUserIndex2() == kBodyObject ? bodies[static_cast<size_t>(o.getUserIndex())].seen
                                             : colliders[static_cast<size_t>(o.getUserIndex())].seen;
  const uint64_t now = dispatcher.narrowPhases;
  if (s.at != now) {
    const btTransform& t = o.getWorldTransform();
    // The last look must have been in the very last pass: an object seen in pass 7 and next in
    // pass 9 counts as moved even with an equal pose, because pass 8 was not watched.
    if (s.at + 1 == now && samePose(s.pose, t)) s.stillAt = now;
    s.at = now;
    s.pose = t;
  }
  return s.stillAt == now;
}

// Whether a pair of a box trigger and another object can keep its contacts without a new narrow
// phase: the other object must be well within the box, and each of its parts must already have a
// touching contact. It may answer no for an object that is inside, which costs only an ordinary
// pass.
bool PhysicsObjects::stillInside(const btBroadphasePair& pair, btManifoldArray& manifolds) const {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const auto boxTrigger = [&](const btCollisionObject& o) {
    return o.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE && isTrigger(o);
  };
  // If both are box triggers the first is taken as the container, even when only the second would
  // hold the other.
  const btCollisionObject* box = boxTrigger(*a) ? a : boxTrigger(*b) ? b : nullptr;
  if (!box) return false;
  const btCollisionObject* other = box == a ? b : a;
  // Its broadphase bounds: this step's, and around its shape's.
  const btBroadphaseProxy& bounds = *(box == a ? pair.m_pProxy1 : pair.m_pProxy0);
  const btVector3& lo = bounds.m_aabbMin;
  const btVector3& hi = bounds.m_aabbMax;
  const btTransform& frame = box->getWorldTransform();
  // An unturned box's frame only moves points (its basis would change no bit).
  const bool turned = !sameBasis(frame.getBasis(), btMatrix3x3::getIdentity());
  const auto toBox = [&](const btVector3& p) { return turned ? frame.invXform(p) : p - frame.getOrigin(); };
  const btVector3 centre = toBox((lo + hi) * 0.5f);
  // Half the size of the world-aligned bounds as seen along the box's axes. For a box turned 45
  // degrees about y, a half size of 1 on each axis reaches 1.414 along the box's x and z.
  const btVector3 extents =
      turned ? frame.getBasis().absolute().transpose() * ((hi - lo) * 0.5f) : (hi - lo) * 0.5f;
  // On a box with a half extent below kWellInside the room is negative, and nothing fits.
  const btVector3 room = static_cast<const btBoxShape*>(box->getCollisionShape())->getHalfExtentsWithMargin() -
                         btVector3(kWellInside, kWellInside, kWellInside);
  // With a room of 1.5, a centre at 1.0 fits with a reach of 0.4 but not with 0.6.
  const auto inRoom = [&](const btVector3& at, const btVector3& reach) {
    for (int i = 0; i < 3; ++i)
      if (std::fabs(at[i]) + reach[i] > room[i]) return false;
    return true;
  };
  // Wholly inside, or a box, ball or capsule (each holds its own centre)
  // whose centre is.
  const bool centred = !other->getCollisionShape()->isCompound();
  if (!inRoom(centre, extents) &&
      !(centred && inRoom(toBox(other->getWorldTransform().getOrigin()), btVector3(0, 0, 0))))
    return false;
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  const btCollisionShape& shape = *other->getCollisionShape();
  const int parts = shape.isCompound() ? static_cast<const btCompoundShape&>(shape).getNumChildShapes() : 1;
  // One manifold is expected for each child, so a compound of three needs three; with fewer, some
  // part has no contact yet and the narrow phase must run.
  if (manifolds.size() != parts) return false;
  for (int m = 0; m < manifolds.size(); ++m) {
    const btPersistentManifold& man = *manifolds[m];
    // Looks for a point with negative distance, which in Bullet means penetration. A manifold
    // without one does not count as touching, and then the whole pair is tested again.
    int i = 0;
    while (i < man.getNumContacts() && man.getContactPoint(i).getDistance() >= 0.0f) ++i;
    if (i == man.getNumContacts()) return false;
  }
  return true;
}

PhysicsObjects::PhysicsObjects() {
  // The dispatcher, the world and the filter reach the tables through these back pointers, so they
  // are set before an object can be added.
  dispatcher.objects = this;
  dispatcher.manifoldsBefore.reserve(16);
  dispatcher.pointsBefore.reserve(64);
  dynamics.objects = this;
  dispatcher.setNearCallback(&PhysicsObjects::NearCallback);
  filter.objects = this;
  dynamics.getPairCache()->setOverlapFilterCallback(&filter);
  dynamics.setGravity(btVector3(0, -9.81f, 0));
  dynamics.setForceUpdateAllAabbs(false);
}

PhysicsObjects::~PhysicsObjects() {
  // Colliders without an object of their own are compound children and leave the world with their
  // body in the loop below.
  for (size_t i = 0; i < colliders.size(); ++i)
    if (ColliderRec& c = colliders[i]; c.collider) {
      if (c.own) dynamics.removeCollisionObject(c.own.get());
      unwatch(c.collider->transform(), static_cast<int>(i), false);
      c.collider->link_ = {};
    }
  for (size_t i = 0; i < bodies.size(); ++i)
    if (BodyRec& b = bodies[i]; b.rb) {
      dynamics.removeRigidBody(b.body.get());
      unwatch(b.rb->transform(), static_cast<int>(i), true);
      b.rb->link_ = {};
    }
}

// Keeps the table symmetric: ignoring 3 and 5 sets bit 5 in ignore[3] and bit 3 in ignore[5].
// Layers must lie in 0 to 31, the bits of one word.
void PhysicsObjects::SetIgnored(int a, int b, bool on) {
  if (on) {
    ignore[a] |= 1u << b;
    ignore[b] |= 1u << a;
  } else {
    ignore[a] &= ~(1u << b);
    ignore[b] &= ~(1u << a);
  }
  anyIgnored_ = std::any_of(std::begin(ignore), std::end(ignore), [](uint32_t bits) { return bits != 0; });
  // The filter is not asked again about pairs it has already judged, so this asks for them to be
  // judged anew.
  refilterAll = true;
}

// ---- lookups ------------------------------------------------------------------

int PhysicsObjects::bodyOf(const btCollisionObject& o) const {
  // The user index is a body slot or a collider slot depending on user index 2, so that one has to
  // be read first. The result is -1 for a collider with no body.
  if (o.getUserIndex2() == kBodyObject) return o.getUserIndex();
  return colliders[static_cast<size_t>(o.getUserIndex())].body;
}

// A body's object is never a trigger, because place gives trigger colliders an object of their
// own.
bool PhysicsObjects::isTrigger(const btCollisionObject& o) const {
  return o.getUserIndex2() == kOwnObject && colliders[static_cast<size_t>(o.getUserIndex())].collider->isTrigger();
}

bool PhysicsObjects::isDynamic(const btCollisionObject& o) const {
  if (o.getUserIndex2() != kBodyObject) return false;
  if (!o.isStaticOrKinematicObject()) return true;
  // A dynamic body that a nav agent drives still pairs as a dynamic one.
  const Rigidbody* rb = bodies[static_cast<size_t>(o.getUserIndex())].rb;
  return rb && !rb->isKinematic();
}

// A body pairs by its own layer, whatever the layers of its members.
int PhysicsObjects::layerOf(const btCollisionObject& o) const {
  return o.getUserIndex2() == kBodyObject ? bodies[static_cast<size_t>(o.getUserIndex())].layer
                                          : colliders[static_cast<size_t>(o.getUserIndex())].layer;
}

// The pair filter's rule, and symmetric in a and b. A trigger carries the slot of the body above
// it, so it does not react to that body's own parts, while a trigger on no body still meets
// bodies.
bool PhysicsObjects::mayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
  if (hollow(a) || hollow(b)) return false;
  const int ba = bodyOf(a), bb = bodyOf(b);
  if (ba < 0 && bb < 0) return false;     // events need a body
  if (ba >= 0 && ba == bb) return false;  // parts of one body
  const bool trigger = isTrigger(a) || isTrigger(b);
  if (!trigger && !isDynamic(a) && !isDynamic(b)) return false;  // static and kinematic pairs need a trigger
  return !ignored(layerOf(a), layerOf(b));
}

Collider* PhysicsObjects::colliderOf(const btCollisionObject& o, int child) const {
  if (auto* c = static_cast<Collider*>(o.getUserPointer())) return c;  // own objects, one-collider bodies
  if (o.getUserIndex2() == kOwnObject) return colliders[static_cast<size_t>(o.getUserIndex())].collider;
  // What is left is a body on its compound. Child i of the compound is children[i], since
  // rebuildCompound adds them in that order; an index outside the list gives null.
  const BodyRec& b = bodies[static_cast<size_t>(o.getUserIndex())];
  if (b.direct) child = 0;
  if (child < 0 || child >= static_cast<int>(b.children.size())) return nullptr;
  return colliders[static_cast<size_t>(b.children[static_cast<size_t>(child)])].collider;
}

// User index 3 holds the slot wherever only one collider is possible, and child is then ignored.
// Bodies with several members go by child, and -1 means no such member.
int PhysicsObjects::slotOf(const btCollisionObject& o, int child) const {
  if (const int only = o.getUserIndex3(); only >= 0) return only;
  const BodyRec& b = bodies[static_cast<size_t>(o.getUserIndex())];
  if (child < 0 || child >= static_cast<int>(b.children.size())) return -1;
  return b.children[static_cast<size_t>(child)];
}

// Refreshes what the record caches from its collider, so the collider pointer must be set.
const PhysicsObjects::ColliderRec& PhysicsObjects::reread(ColliderRec& r) {
  const BodyRec* b = r.body >= 0 ? &bodies[static_cast<size_t>(r.body)] : nullptr;
  const Collider& c = *r.collider;
  r.gone = c.destroyed() || c.gameObject().destroyed();
  r.trigger = c.isTrigger();
  r.heard = static_cast<uint8_t>(ContactTracker::Heard(c, b ? b->rb : nullptr));
  // A new tick is later than any changedAt handed out so far, so a later change can be told from
  // one already read. Setting readAt to 0 elsewhere makes the record count as not read.
  r.readAt = ++changes;
  return r;
}

// Marks the records of the object's colliders and body as changed.
void PhysicsObjects::Changed(const GameObject& o, ObjectChange what) {
  if (what == ObjectChange::Layer) {
    // Layers are only flagged here; the records keep their old layer for now.
    layersChanged = true;
    return;
  }
  if (what == ObjectChange::Name || what == ObjectChange::Tag) return;  // nothing kept depends on them
  const uint64_t at = ++changes;
  for (const auto& comp : o.components()) {
    if (const auto* c = dynamic_cast<const Collider*>(comp.get())) {
      const int i = c->link_.index;
      // An index in range is not proof enough: the record must also point back at this component,
      // or another one's record would be marked.
      if (i >= 0 && i < static_cast<int>(colliders.size()) && colliders[static_cast<size_t>(i)].collider == c)
        colliders[static_cast<size_t>(i)].changedAt = at;
    } else if (const auto* rb = dynamic_cast<const Rigidbody*>(comp.get())) {
      const int i = rb->link_.index;
      if (i >= 0 && i < static_cast<int>(bodies.size()) && bodies[static_cast<size_t>(i)].rb == rb)
        bodies[static_cast<size_t>(i)].changedAt = at;
    }
  }
}

// For a linked collider the table decides; otherwise the component is asked.
Rigidbody* PhysicsObjects::bodyOfCollider(const Collider& c) const {
  if (!c.link_.linked()) return c.attachedRigidbody();
  const int body = colliders[static_cast<size_t>(c.link_.index)].body;
  return body >= 0 ? bodies[static_cast<size_t>(body)].rb : nullptr;
}

// ---- poses ----------------------------------------------------------------------

btTransform PhysicsObjects::bodyFrame(const Rigidbody& rb) {
  const Transform& t = rb.transform();
  const Quaternion q = t.rotation();
  // A Bullet body has its origin at the centre of mass, not at the transform's position. With
  // position (0, 1, 0), no rotation and a centre of mass of (0, -0.5, 0), the frame sits at (0,
  // 0.5, 0).
  return btTransform(toBt(q), toBt(t.position() + q * rb.centerOfMass()));
}

// Turns a world placement into one within frame and leaves the sizes alone: a centre at (3, 0, 0)
// seen from an unturned frame at (1, 0, 0) becomes (2, 0, 0).
ColliderGeometry PhysicsObjects::relativeTo(const ColliderGeometry& g, const btTransform& frame) {
  ColliderGeometry r = g;
  const Quaternion inv = fromBt(frame.getRotation()).Inverse();
  r.center = inv * (g.center - fromBt(frame.getOrigin()));
  r.rotation = inv * g.rotation;
  return r;
}

btTransform PhysicsObjects::poseOf(const ColliderGeometry& g) { return btTransform(toBt(g.rotation), toBt(g.center)); }

// ---- bodies -----------------------------------------------------------------------

void PhysicsObjects::applySettings(BodyRec& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  // Bullet sorts a body into its lists and picks its collision group when it is added, so a change
  // between kinematic and dynamic needs a removal and a new add. A body not yet in the world is
  // simply added at the end.
  const bool inWorld = body.getBroadphaseHandle() != nullptr;
  if (inWorld) dynamics.removeRigidBody(&body);
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  b.kinematic = rb.simulatedKinematic();
  if (b.kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // A kinematic body must stay active, or updateAabbs and saveKinematicState would pass it over.
    body.setActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    if (!b.children.empty()) body.getCollisionShape()->calculateLocalInertia(rb.mass(), inertia);
    body.setMassProps(rb.mass(), inertia);
    // Bullet's setActivationState does not leave DISABLE_DEACTIVATION, so a body that was
    // kinematic has to be forced out of it before it can sleep again.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  // Has to follow setMassProps, which marks a body of zero mass as static; writing the prepared
  // flags afterwards leaves a kinematic body kinematic only.
  body.setCollisionFlags(flags);
  body.setFlags(rb.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
  const int c = rb.constraints();
  body.setLinearFactor(btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
  body.setAngularFactor(btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
  // A frozen axis holds: the factors scale only what is applied from now on.
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
  // The world-space inertia still reflects the old mass and shape until this is called.
  body.updateInertiaTensor();
  dynamics.addRigidBody(&body);
  // The flag only keeps the world from setting gravity on the body; a value from an earlier add
  // would still be applied each step, so it is cleared.
  if (!rb.useGravity()) body.setGravity(btVector3(0, 0, 0));
}

// Puts the compound's children back in slot order from the member list.
void PhysicsObjects::rebuildCompound(BodyRec& b) {
  // Also picks the shape the body uses and puts the body back in the world, by way of
  // applySettings.
  b.rebuild = false;
  btCompoundShape& cs = *b.compound;
  while (cs.getNumChildShapes() > 0) cs.removeChildShapeByIndex(cs.getNumChildShapes() - 1);
  for (size_t i = 0; i < b.children.size(); ++i) {
    ColliderRec& c = colliders[static_cast<size_t>(b.children[i])];
    c.child = static_cast<int>(i);
    cs.addChildShape(poseOf(c.geom), c.shape.get());
  }
  b.direct = false;
  b.only = b.children.size() == 1 ? b.children[0] : -1;
  b.body->setUserIndex3(b.only);
  if (b.children.size() == 1) {
    const ColliderGeometry& g = colliders[static_cast<size_t>(b.children[0])].geom;
    // A lone collider within a millionth of the body's frame and unturned needs no compound around
    // it, so the body uses its shape directly.
    b.direct = g.center.sqrMagnitude() < 1e-12f && g.rotation == Quaternion::identity();
  }
  btCollisionShape* shape = b.direct ? colliders[static_cast<size_t>(b.children[0])].shape.get() : b.compound.get();
  // Taken out before the shape changes, since the proxy was made for the old one; applySettings
  // then finds no proxy and adds the body with the new shape and inertia.
  if (b.body->getBroadphaseHandle()) dynamics.removeRigidBody(b.body.get());
  b.body->setCollisionShape(shape);
  // Null for a compound, which makes colliderOf choose by child index.
  b.body->setUserPointer(b.direct ? colliders[static_cast<size_t>(b.children[0])].collider : nullptr);
  applyFriction(b);
  applySettings(b);
}

// One Bullet object per body: it grips as its least gripping member.
void PhysicsObjects::applyFriction(BodyRec& b) {
  // The large start value gives way to the first member: 0.6 and 0.2 end at 0.2. A body without
  // members takes the default instead.
  float friction = b.children.empty() ? Collider::kDefaultFriction : 1e30f;
  for (int c : b.children) friction = std::min(friction, colliders[static_cast<size_t>(c)].collider->friction());
  b.body->setFriction(friction);
}

void PhysicsObjects::WakeDynamicBodies() {
  for (auto& b : bodies)
    if (b.rb && !b.rb->simulatedKinematic()) b.body->activate(true);
}

// ---- colliders ----------------------------------------------------------------------

// Triggers keep their own object but still belong to a body for pairing.
int PhysicsObjects::attachTarget(const Collider& c) const {
  // Starts at the collider's own object and climbs to the nearest linked body; an unlinked one is
  // passed over for one further up.
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().GetComponent<Rigidbody>())
      if (rb->link_.linked()) return rb->link_.index;
  return -1;
}

void PhysicsObjects::makeOwnObject(ColliderRec& r, int slot) {
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(r.shape.get());
  obj->setWorldTransform(poseOf(r.geom));
  obj->setUserIndex(slot);
  obj->setUserIndex2(kOwnObject);
  obj->setUserIndex3(slot);
  obj->setUserPointer(r.collider);
  obj->setFriction(r.collider->friction());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (r.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  obj->setCollisionFlags(flags);
  dynamics.addCollisionObject(obj.get());
  // Bullet skips a pair when both objects are inactive. A trigger therefore stays active, so that
  // it is still tested against sleeping bodies, while a solid static collider rests.
  obj->setActivationState(r.collider->isTrigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  r.own = std::move(obj);
  if (!r.collider->isTrigger()) wake(r);  // its first step finds what it was placed on
}

// Places a collider as a compound member or as its own object.
void PhysicsObjects::place(int slot) {
  ColliderRec& r = colliders[static_cast<size_t>(slot)];
  r.body = attachTarget(*r.collider);
  r.readAt = 0;
  ColliderGeometry world = ColliderGeometry::Of(*r.collider);
  // Kept with the geometry it was read for, so that a later move of the transform shows as a
  // different version.
  r.version = r.collider->transform().version();
  r.layer = r.collider->layer();
  r.shape = makeShape(world);
  if (r.body >= 0 && !r.collider->isTrigger()) {
    BodyRec& b = bodies[static_cast<size_t>(r.body)];
    // geom has two meanings: relative to the body's frame for a compound member, in world space
    // for an object of its own.
    r.geom = relativeTo(world, bodyFrame(*b.rb));
    b.children.push_back(slot);
    rebuildCompound(b);
  } else {
    r.geom = world;
    makeOwnObject(r, slot);
  }
}

void PhysicsObjects::unplace(int slot) {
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
  r.readAt = 0;
  r.child = -1;
  // Last, because the compound or the own object points to this shape without owning it; both have
  // let go of it by now.
  r.shape.reset();
}

// ---- watches ------------------------------------------------------------------------

namespace {
// Puts slot at the front of the list that starts at head and runs through
// the records' nextWatched, and makes room for its mark.
template <class Rec>
void link(int& head, std::vector<Rec>& table, int slot, std::vector<uint64_t>& marks) {
  table[static_cast<size_t>(slot)].nextWatched = head;
  head = slot;
  // One bit for each record, 64 to a word: a table of 100 gets two words.
  if (marks.size() * 64 < table.size()) marks.resize(table.size() / 64 + 1, 0);
}

template <class Rec>
void unlink(int& head, std::vector<Rec>& table, int slot) {
  // Walks the links themselves rather than the records, so the head needs no special case.
  // Removing 2 from 5, 2, 9 writes 9 into the link of 5; a slot not in the list changes nothing.
  for (int* at = &head; *at >= 0; at = &table[static_cast<size_t>(*at)].nextWatched)
    if (*at == slot) {
      *at = table[static_cast<size_t>(slot)].nextWatched;
      table[static_cast<size_t>(slot)].nextWatched = -1;
      return;
    }
}
}  // namespace

// A transform has one entry, shared by its body and colliders, with the entry's index kept on the
// transform as its key.
void PhysicsObjects::watch(Transform& t, int slot, bool body) {
  int key = t.watchKey();
  if (key < 0 && freeWatched >= 0) {
    key = freeWatched;
    // The next free key is stored in firstBody, so it must be read before the entry is reset.
    freeWatched = watched[static_cast<size_t>(key)].firstBody;
    watched[static_cast<size_t>(key)] = {};
  } else if (key < 0) {
    key = static_cast<int>(watched.size());
    watched.emplace_back();
  }
  t.Watch(key);
  Watched& w = watched[static_cast<size_t>(key)];
  if (body)
    link(w.firstBody, bodies, slot, markedBodies);
  else
    link(w.firstCollider, colliders, slot, markedColliders);
}

void PhysicsObjects::unwatch(Transform& t, int slot, bool body) {
  const int key = t.watchKey();
  Watched& w = watched[static_cast<size_t>(key)];
  if (body)
    unlink(w.firstBody, bodies, slot);
  else
    unlink(w.firstCollider, colliders, slot);
  t.Unwatch();
  // Each watch call is matched by one unwatch; only when the last record of this transform is gone
  // does its entry join the free list.
  if (t.ownWatches() == 0) {
    w = {};
    w.firstBody = freeWatched;  // a free entry links the next free one
    freeWatched = key;
  }
}

// ---- registration -------------------------------------------------------------------

void PhysicsObjects::AddCollider(Collider& c) {
  const int slot = takeSlot(colliders, freeColliders, [](ColliderRec&) {});
  // An id of 0 means none given yet. A collider that comes back keeps its first id although its
  // slot may differ.
  if (c.link_.id == 0) c.link_.id = nextId++;
  c.link_.index = slot;
  colliders[static_cast<size_t>(slot)].collider = &c;
  colliders[static_cast<size_t>(slot)].id = c.link_.id;
  colliders[static_cast<size_t>(slot)].object = &c.gameObject();
  ++colliderCount;
  watch(c.transform(), slot, false);
  place(slot);
}

void PhysicsObjects::RemoveCollider(Collider& c) {
  const int slot = c.link_.index;
  unplace(slot);
  // Needs the record's nextWatched, so it comes before the record is cleared.
  unwatch(c.transform(), slot, false);
  colliders[static_cast<size_t>(slot)] = {};
  freeColliders.push_back(slot);
  // A slot left in this list would pass to the next collider that takes it.
  wokenStatics.erase(std::remove(wokenStatics.begin(), wokenStatics.end(), slot), wokenStatics.end());
  c.link_.index = -1;
  --colliderCount;
}

// Nothing is rebuilt here: the version is set to kNever and the mark raised, so that a later pass
// takes up the record.
void PhysicsObjects::ShapeChanged(Collider& c) {
  colliders[static_cast<size_t>(c.link_.index)].version = kNever;
  mark(markedColliders, c.link_.index);
  anyMarked = true;
}

void PhysicsObjects::FrictionChanged(Collider& c) {
  // An own object takes the value directly. For a member the body's lowest value has to be found
  // again, as this collider may have been the one that set it.
  ColliderRec& r = colliders[static_cast<size_t>(c.link_.index)];
  if (r.own) r.own->setFriction(c.friction());
  else if (r.body >= 0) applyFriction(bodies[static_cast<size_t>(r.body)]);
}

void PhysicsObjects::AddBody(Rigidbody& rb) {
  // Room for a few members, kept by the slot.
  const int slot = takeSlot(bodies, freeBodies, [](BodyRec& made) { made.children.reserve(4); });
  BodyRec& b = bodies[static_cast<size_t>(slot)];
  b.rb = &rb;
  b.object = &rb.gameObject();
  b.compound = std::make_unique<btCompoundShape>();
  // No motion state is given and the inertia is left at zero; applySettings works it out once
  // there are members.
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, b.compound.get());
  info.m_startWorldTransform = bodyFrame(rb);
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserIndex(slot);
  b.body->setUserIndex2(kBodyObject);
  // Velocities held by the component, set earlier or saved by RemoveBody, carry over;
  // applySettings clears them if the body is kinematic.
  b.body->setLinearVelocity(toBt(rb.velocity_));
  b.body->setAngularVelocity(toBt(rb.angularVelocity_));
  b.version = rb.transform().version();
  b.layer = rb.gameObject().layer();
  b.preVelocity = rb.velocity_;
  b.children.clear();
  rb.link_.index = slot;
  rb.link_.body = b.body.get();
  ++bodyCount;
  watch(rb.transform(), slot, true);
  // This is what first adds the body to the world, still without members.
  rebuildCompound(b);
  // Adopt registered colliders below that now belong to this body.
  rb.gameObject().GetComponentsInChildren<Collider>(adopted);
  // attachTarget passes over a body whose link has no world, so that must be set before this call
  // for any collider to be adopted. A collider with a nearer linked body stays with it.
  for (Collider* c : adopted)
    if (c->link_.linked() && attachTarget(*c) != colliders[static_cast<size_t>(c->link_.index)].body) {
      unplace(c->link_.index);
      place(c->link_.index);
    }
}

void PhysicsObjects::RemoveBody(Rigidbody& rb) {
  const int slot = rb.link_.index;
  BodyRec& b = bodies[static_cast<size_t>(slot)];
  // Saved before the Bullet body goes, so the component keeps its motion and can be added again
  // with it.
  rb.velocity_ = fromBt(b.body->getLinearVelocity());
  rb.angularVelocity_ = fromBt(b.body->getAngularVelocity());
  dynamics.removeRigidBody(b.body.get());
  unwatch(rb.transform(), slot, true);
  rb.link_.body = nullptr;
  // The link's world has to be null already for attachTarget to climb past this body; while it is
  // set, the climb would stop here with -1.
  rb.link_.index = -1;
  // Members fall back to an outer body or become static colliders.
  members.assign(b.children.begin(), b.children.end());
  // Detached by hand, not through unplace, which would rebuild the compound for each member and
  // add this body to the world again.
  for (int c : members) {
    colliders[static_cast<size_t>(c)].body = -1;
    colliders[static_cast<size_t>(c)].shape.reset();
  }
  b.children.clear();
  for (int c : members) place(c);
  // Triggers have their own objects and are not among the children, yet they store this slot; it
  // must be replaced before another body takes the slot.
  for (auto& other : colliders)
    if (other.collider && other.own && other.body == slot) {
      other.body = attachTarget(*other.collider);
      other.readAt = 0;
    }
  std::vector<int> kept = std::move(bodies[static_cast<size_t>(slot)].children);  // its capacity serves the next body
  bodies[static_cast<size_t>(slot)] = {};
  bodies[static_cast<size_t>(slot)].children = std::move(kept);
  freeBodies.push_back(slot);
  --bodyCount;
}

void PhysicsObjects::SettingsChanged(Rigidbody& rb) { applySettings(bodies[static_cast<size_t>(rb.link_.index)]); }

void PhysicsObjects::Teleport(Rigidbody& rb) {
  ++syncPass;  // the pose changed since the last pass measured it
  syncBody(bodies[static_cast<size_t>(rb.link_.index)]);
}

}  // namespace eng
