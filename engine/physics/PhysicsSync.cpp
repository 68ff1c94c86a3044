// The per-step part of PhysicsObjects: sync, drag, simulation and write-back.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsObjects.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

// One NaN or infinite component makes length2() non-finite, so a single test covers each velocity;
// one so large that its square overflows is refused as well.
bool finite(const btTransform& t, const btVector3& v, const btVector3& w) {
  const btVector3& o = t.getOrigin();
  const btQuaternion q = t.getRotation();
  return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.x()) &&
         std::isfinite(q.y()) && std::isfinite(q.z()) && std::isfinite(q.w()) && std::isfinite(v.length2()) &&
         std::isfinite(w.length2());
}

// Bit for bit.
bool same(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

}  // namespace

// Meaningful only inside a pass: SyncPoses raises syncPass before it visits any record, so a new
// record's framePass of 0 cannot match and the frame is measured first.
const btTransform& PhysicsObjects::frameOf(BodyRec& b) {
  if (b.framePass != syncPass) {
    b.frame = bodyFrame(*b.rb);
    b.framePass = syncPass;
  }
  return b.frame;
}

void PhysicsObjects::syncBody(BodyRec& b) {
  const uint64_t v = b.object->transform().version();
  // WriteBack stores the version its own writes produced, so a body moved only by the simulation
  // stops here and is not placed and woken again.
  if (v == b.version) return;
  b.version = v;
  const btTransform& frame = frameOf(b);
  const bool kinematic = b.rb->simulatedKinematic();
  b.body->setWorldTransform(frame);
  // A kinematic body gets its velocity from the pose change over the step.
  if (!kinematic) b.body->setInterpolationWorldTransform(frame);
  // A body outside the broadphase has no proxy to update, hence the handle test on the dynamic
  // path.
  if (b.body->isKinematicObject())
    refreshBounds(b);
  else if (b.body->getBroadphaseHandle())
    dynamics.updateSingleAabb(b.body.get());
  if (!kinematic) b.body->activate(true);
}

// A sleeping static collider that moved is awake for one step.
void PhysicsObjects::wake(ColliderRec& r) {
  // Only a sleeping object is listed, so a collider moved twice before a step enters wokenStatics
  // once. Simulate puts the listed ones back to sleep.
  if (r.own->getActivationState() != ISLAND_SLEEPING) return;
  r.own->setActivationState(ACTIVE_TAG);
  wokenStatics.push_back(r.own->getUserIndex());
}

// Re-adds an object so the broadphase asks the filter again.
void PhysicsObjects::refilter(btCollisionObject& o) {
  if (auto* rb = btRigidBody::upcast(&o)) {
    dynamics.removeRigidBody(rb);
    dynamics.addRigidBody(rb);
  } else {
    // The state is put back by force because setActivationState ignores a change on an object
    // whose deactivation or simulation is disabled.
    const int state = o.getActivationState();
    dynamics.removeCollisionObject(&o);
    dynamics.addCollisionObject(&o);
    o.forceActivationState(state);
  }
}

void PhysicsObjects::syncCollider(int slot) {
  ColliderRec& r = colliders[static_cast<size_t>(slot)];
  const Collider& c = *r.collider;
  const Transform& t = r.object->transform();
  const uint64_t v = t.version();
  if (v == r.version) return;
  const bool wasKnown = r.version != kNever;
  r.version = v;
  // Null for a collider with its own object, even one that belongs to a body: those are placed in
  // world space below.
  BodyRec* on = !r.own && r.body >= 0 ? &bodies[static_cast<size_t>(r.body)] : nullptr;
  const bool ownObject = on && on->object == r.object;
  // Only moved with its body: its place in the compound stands.
  if (ownObject && wasKnown && same(t.lossyScale(), r.scaleAt) && same(on->rb->centerOfMass(), r.centreAt)) {
    return;
  }
  const ColliderGeometry world = ColliderGeometry::Of(c);
  if (r.own) {
    if (!sameSize(world, r.geom)) {
      r.shape = makeShape(world);
      r.own->setCollisionShape(r.shape.get());
      // Cached pairs hold collision algorithms and contacts made for the old shape; cleaning them
      // makes the next narrow phase start afresh with the new one.
      dynamics.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(r.own->getBroadphaseHandle(), &dispatcher);
    }
    r.geom = world;
    r.own->setWorldTransform(poseOf(world));
    dynamics.updateSingleAabb(r.own.get());
    wake(r);
    return;
  }
  BodyRec& b = bodies[static_cast<size_t>(r.body)];
  if (ownObject) {
    r.scaleAt = t.lossyScale();
    r.centreAt = b.rb->centerOfMass();
  }
  // A collider on a child object gets here whenever its body moves. frameOf also serves a body
  // that was not itself marked in this pass.
  const ColliderGeometry rel = relativeTo(world, frameOf(b));
  if (rel.SameAs(r.geom)) return;
  if (!sameSize(rel, r.geom)) r.shape = makeShape(rel);
  r.geom = rel;
  // Both flags are needed: rebuildDue makes SyncPoses scan the bodies, rebuild picks this one.
  // Several changed members still cost one rebuild.
  b.rebuild = true;
  rebuildDue = true;
}

// ---- step -----------------------------------------------------------------------------

void PhysicsObjects::syncLayers() {
  if (!layersChanged) return;
  layersChanged = false;
  for (auto& b : bodies) {
    if (!b.rb) continue;
    const int layer = b.object->layer();
    if (layer == b.layer) continue;
    b.layer = layer;
    refilter(*b.body);
  }
  for (auto& r : colliders) {
    if (!r.collider) continue;
    const int layer = r.object->layer();
    if (layer == r.layer) continue;
    r.layer = layer;
    // A compound member has no object of its own to add again, so only its recorded layer changes.
    if (r.own) refilter(*r.own);
  }
}

// ---- marks ------------------------------------------------------------------------------

void PhysicsObjects::mark(std::vector<uint64_t>& bits, int slot) {
  // Slot 70 is bit 6 of word 1. The vector must already be long enough for the slot.
  bits[static_cast<size_t>(slot) >> 6] |= uint64_t{1} << (slot & 63);
}

// Marks the records on the moved transform and every watched one below it.
void PhysicsObjects::markBelow(const Transform& moved) {
  // Visiting order is free, since marks are drained by slot, and marking a record twice changes
  // nothing. Subtrees without watches are skipped.
  below.clear();
  below.push_back(&moved);
  while (!below.empty()) {
    const Transform& t = *below.back();
    below.pop_back();
    if (t.ownWatches() > 0) {
      const Watched& w = watched[static_cast<size_t>(t.watchKey())];
      for (int b = w.firstBody; b >= 0; b = bodies[static_cast<size_t>(b)].nextWatched) mark(markedBodies, b);
      for (int c = w.firstCollider; c >= 0; c = colliders[static_cast<size_t>(c)].nextWatched) mark(markedColliders, c);
      anyMarked = true;
    }
    for (const Transform* child : t.children())
      if (child->watchesBelow() != 0) below.push_back(child);
  }
}

void PhysicsObjects::takeMoves() {
  Transform::TakeMoves(*world, moves);
  for (const Transform* t : moves) markBelow(*t);
}

// ---- poses ------------------------------------------------------------------------------

namespace {
// Calls f on each marked slot in ascending order, clearing the marks.
template <class F>
void drain(std::vector<uint64_t>& bits, F&& f) {
  for (size_t w = 0; w < bits.size(); ++w)
    while (bits[w] != 0) {
      const int bit = __builtin_ctzll(bits[w]);
      // Clears the lowest set bit before f runs: 10100 in binary yields bit 2 and leaves 10000.
      bits[w] &= bits[w] - 1;
      f(static_cast<int>(w * 64) + bit);
    }
}
}  // namespace

void PhysicsObjects::SyncPoses() {
  // Handled before the early return below, so a pending refilter happens even when nothing moved.
  if (refilterAll) {
    refilterAll = false;
    for (auto& c : colliders)
      if (c.own) refilter(*c.own);
    for (auto& b : bodies)
      if (b.rb) refilter(*b.body);
  }
  takeMoves();
  if (!anyMarked) return;  // nothing watched moved
  anyMarked = false;
  ++syncPass;
  drain(markedBodies, [&](int slot) {
    if (BodyRec& b = bodies[static_cast<size_t>(slot)]; b.rb) syncBody(b);
  });
  drain(markedColliders, [&](int slot) {
    if (colliders[static_cast<size_t>(slot)].collider) syncCollider(slot);
  });
  if (!rebuildDue) return;
  rebuildDue = false;
  // Runs after all marked colliders, so each compound is built from its members' final geometry of
  // this pass.
  for (auto& b : bodies)
    if (b.rb && b.rebuild) rebuildCompound(b);
}

void PhysicsObjects::SyncAll() {
  syncLayers();
  SyncPoses();
}

void PhysicsObjects::ApplyDrag(float dt) {
  for (auto& b : bodies) {
    if (!b.rb || b.kinematic) continue;
    // Taken before drag and before the sleep test, so bodyMoving has a current value for sleeping
    // bodies too.
    b.preVelocity = fromBt(b.body->getLinearVelocity());
    if (!b.body->isActive()) continue;
    // Drag 0.5 at dt 0.02 keeps 0.99 of the velocity. Drag 60 would give -0.2; the clamp at 0
    // stops the body instead of reversing it.
    const float lin = std::max(0.0f, 1.0f - b.rb->drag() * dt);
    const float ang = std::max(0.0f, 1.0f - b.rb->angularDrag() * dt);
    if (lin != 1.0f) b.body->setLinearVelocity(b.body->getLinearVelocity() * lin);
    if (ang != 1.0f) b.body->setAngularVelocity(b.body->getAngularVelocity() * ang);
  }
}

void PhysicsObjects::Simulate(float dt) {
  // With zero substeps Bullet advances once by exactly dt, with no accumulated time or
  // interpolation.
  dynamics.stepSimulation(dt, 0, dt);
  for (int slot : wokenStatics) {
    btCollisionObject* o = colliders[static_cast<size_t>(slot)].own.get();
    // The slot may no longer have an object of its own by now.
    if (o) o->setActivationState(ISLAND_SLEEPING);
  }
  wokenStatics.clear();
}

void PhysicsObjects::WriteBack() {
  for (auto& b : bodies) {
    if (!b.rb || b.kinematic || !b.body->isActive()) continue;
    btRigidBody& body = *b.body;
    Transform& t = b.rb->transform();
    if (!finite(body.getWorldTransform(), body.getLinearVelocity(), body.getAngularVelocity())) {
      Log::Write("Rigidbody on " + b.rb->gameObject().name() + ": non-finite simulation result refused");
      // The transform was not written yet, so it still holds the last accepted pose; the body
      // returns there at rest.
      body.setWorldTransform(bodyFrame(*b.rb));
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      continue;
    }
    const btScalar speed = body.getLinearVelocity().length();
    // Keeps the direction and cuts the length to kMaxSpeed. This step's position stands; the limit
    // acts from the next step.
    if (speed > Rigidbody::kMaxSpeed) body.setLinearVelocity(body.getLinearVelocity() * (Rigidbody::kMaxSpeed / speed));
    const btTransform& frame = body.getWorldTransform();
    const Quaternion q = fromBt(frame.getRotation()).normalized();
    t.setRotation(q);
    // The body's origin is its centre of mass, so the rotated offset is taken off. Origin (0,5,0)
    // with centre (0,1,0) gives y 4 unrotated, and y 6 after a half turn about x.
    t.setPosition(fromBt(frame.getOrigin()) - q * b.rb->centerOfMass());
    // Must be read after both setters, or the next sync would take this write for an outside move.
    b.version = t.version();
    // Members moved with the body: their body-relative pose is unchanged.
    for (int c : b.children) {
      ColliderRec& r = colliders[static_cast<size_t>(c)];
      r.version = r.collider->transform().version();
    }
  }
}

}  // namespace eng
