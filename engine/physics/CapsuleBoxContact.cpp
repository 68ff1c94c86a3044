/*
 * Collides a capsule with a box by measuring from the capsule's axis to the box's core, falling
 * back to GJK where that answer does not settle the contact. processCollision makes sure there is
 * a manifold, tries closest first and runs penetration only when closest returns false. Both
 * routes write into the same btManifoldResult and use the same reach, so a contact appears at the
 * same range whichever one decides it.
 */
#include "engine/physics/CapsuleBoxContact.h"

#include "engine/physics/SegmentToBox.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <cmath>
#include <new>

namespace eng {
namespace {

// Below this the axis counts as reaching into the box's core.
constexpr btScalar kCoreTouch = btScalar(1e-4);

class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                      const btCollisionObjectWrapper* b)
      : btActivatingCollisionAlgorithm(ci, a, b), manifold_(ci.m_manifold) {}
  // A manifold handed in through the construction info belongs to the caller, so only one obtained
  // here goes back to the dispatcher.
  ~CapsuleBoxAlgorithm() override {
    if (own_ && manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* out) override {
    // This has to come before closest and penetration, since reach reads the manifold's breaking
    // threshold.
    if (!manifold_) {
      manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
      own_ = true;
    }
    out->setPersistentManifold(manifold_);
    // True from closest means the pair is settled, even if it was too far apart to add a point.
    if (!closest(a, b, out)) penetration(a, b, info, out);
    // Refreshing updates the kept points to the new poses and drops those that have drifted apart.
    // For a manifold that is not owned, this is left to its owner.
    if (own_) out->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    // A fraction of 1 reports no impact within the step.
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (own_ && manifold_) manifolds.push_back(manifold_);
  }

 private:
  btScalar reach(const btConvexShape& x, const btConvexShape& y, const btManifoldResult& out) const {
    return x.getMargin() + y.getMargin() + manifold_->getContactBreakingThreshold() +
           out.m_closestPointDistanceThreshold;
  }

  // The surfaces' closest points from the axis's and the core's; false when
  // the axis reaches into the core.
  bool closest(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, btManifoldResult* out) const {
    const bool capsuleFirst = a->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper& cw = capsuleFirst ? *a : *b;
    const btCollisionObjectWrapper& bw = capsuleFirst ? *b : *a;
    const auto& cap = static_cast<const btCapsuleShape&>(*cw.getCollisionShape());
    const auto& box = static_cast<const btBoxShape&>(*bw.getCollisionShape());
    // With the margin equal to the radius, the capsule's core is just its axis, which is what the
    // segment stands for.
    if (cap.getMargin() != cap.getRadius()) return false;  // a core wider than the axis
    const btTransform& tc = cw.getWorldTransform();
    const btTransform& tb = bw.getWorldTransform();
    const btVector3 axis = tc.getBasis().getColumn(cap.getUpAxis()) * cap.getHalfHeight();
    // In the box's own frame the core is axis-aligned and centred on the origin, as SegmentToBox
    // takes only half extents.
    const btVector3 from = tb.invXform(tc.getOrigin() - axis), to = tb.invXform(tc.getOrigin() + axis);
    const SegmentBoxClosest c = SegmentToBox(fromBt(from), fromBt(to), fromBt(box.getHalfExtentsWithoutMargin()));
    // Written as a negated "greater than" so that a NaN distance also goes to GJK. Passing this
    // test keeps dist well above zero for the division below.
    if (!c.unique || !(c.distance2 > kCoreTouch * kCoreTouch)) return false;
    const btScalar dist = std::sqrt(c.distance2);
    const btVector3 onAxis = toBt(c.onSegment), onCore = toBt(c.onBox);
    const btVector3 normal = tb.getBasis() * ((onAxis - onCore) / dist);  // from the box towards the capsule
    // With dist 0.52, radius 0.5 and box margin 0.04 the gap is -0.02, an overlap of 0.02.
    const btScalar gap = dist - cap.getMargin() - box.getMargin();
    const btScalar limit = reach(cap, box, *out);
    // The sign is tested first because squaring would lose it: an overlap is kept, and only a gap
    // at or beyond reach is dropped.
    if (gap >= 0 && gap * gap >= limit * limit) return true;
    // Bullet expects the point on the second shape and a normal from the second towards the first.
    // With the capsule first that is the box's surface; otherwise the normal is flipped and the
    // point lies on the capsule.
    if (capsuleFirst)
      out->addContactPoint(normal, tb(onCore) + normal * box.getMargin(), gap);
    else
      out->addContactPoint(-normal, tb(onAxis) - normal * cap.getMargin(), gap);
    return true;
  }

  // GJK with Bullet's penetration depth solver, as for other convex pairs.
  void penetration(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo& info,
                   btManifoldResult* out) {
    static btGjkEpaPenetrationDepthSolver depth;  // keeps no state
    const auto* sa = static_cast<const btConvexShape*>(a->getCollisionShape());
    const auto* sb = static_cast<const btConvexShape*>(b->getCollisionShape());
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector gjk(sa, sb, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    const btScalar limit = reach(*sa, *sb, *out);
    input.m_maximumDistanceSquared = limit * limit;
    input.m_transformA = a->getWorldTransform();
    input.m_transformB = b->getWorldTransform();
    gjk.getClosestPoints(input, *out, info.m_debugDraw);
  }

  // Null until the first processCollision unless the construction info supplied one; own_ records
  // which case holds.
  btPersistentManifold* manifold_;
  bool own_ = false;
};

}  // namespace

btCollisionAlgorithm* NewCapsuleBoxContact(const btCollisionAlgorithmConstructionInfo& ci,
                                           const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
  // The memory is the dispatcher's, so the algorithm is ended by its destructor and handed back
  // there, never with delete.
  void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
  return new (mem) CapsuleBoxAlgorithm(ci, a, b);
}

}  // namespace eng
