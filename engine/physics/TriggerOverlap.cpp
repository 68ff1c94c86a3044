/*
 * Decides whether trigger pairs overlap, and picks the algorithm for box, sphere and capsule
 * pairs. The constructor registers a CreateFunc for each pairing but box against box. When Bullet
 * first needs an algorithm for a pair, CreateFunc returns a solid one if both objects respond to
 * contacts, or an OverlapAlgorithm if not. OverlapAlgorithm reduces both shapes to cores, compares
 * the core distance with the summed margins, and runs GJK only when the two are too close to call.
 * The dispatcher keeps raw pointers to the CreateFuncs, so this object must outlive its use of
 * them.
 */
#include "engine/physics/TriggerOverlap.h"

#include "engine/physics/CapsuleBoxContact.h"
#include "engine/physics/SegmentToBox.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>
#include <new>

namespace eng {
namespace {

// Far more than GJK's error in the distance, a thousandth of it.
constexpr btScalar kSure = btScalar(1e-3);

// A shape's core: a box (without its margin) or a segment (a sphere's
// centre, a capsule's axis), in world space.
struct Core {
  bool box = false;
  // Points at the transform passed to coreOf, so a Core must not outlive it.
  const btTransform* frame = nullptr;  // the box's
  btVector3 half{0, 0, 0};              // the box's half extents
  btVector3 from{0, 0, 0}, to{0, 0, 0};  // the segment's ends
};

Core coreOf(const btConvexShape& s, const btTransform& t) {
  Core c;
  if (s.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    c.box = true;
    c.frame = &t;
    // The margin is left out here because processCollision adds both margins to the limit it
    // compares with.
    c.half = static_cast<const btBoxShape&>(s).getHalfExtentsWithoutMargin();
  } else if (s.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto& cap = static_cast<const btCapsuleShape&>(s);
    // Bullet's half height runs from the centre to the centre of an end cap. The radius is not in
    // it, as Bullet reports that as the capsule's margin.
    const btVector3 axis = t.getBasis().getColumn(cap.getUpAxis()) * cap.getHalfHeight();
    c.from = t.getOrigin() - axis;
    c.to = t.getOrigin() + axis;
  } else {
    // A sphere is a segment of no length, its radius being its margin in Bullet.
    c.from = c.to = t.getOrigin();
  }
  return c;
}

// Closest distance between segments [p0, p1] and [q0, q1].
btScalar segmentToSegment(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1) {
  // s and t are the fractions along the first and second segment of the closest points. The length
  // checks below keep a segment of no length (a sphere) from causing a division by zero.
  const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
  btScalar s = 0, t = 0;
  if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length();
  if (a <= SIMD_EPSILON) {
    t = btClamped(f / e, btScalar(0), btScalar(1));
  } else {
    const btScalar c = d1.dot(r);
    if (e <= SIMD_EPSILON) {
      s = btClamped(-c / a, btScalar(0), btScalar(1));
    } else {
      const btScalar b = d1.dot(d2), denom = a * e - b * b;
      // denom is zero for parallel segments. Any s then serves as a start, since t is worked out
      // from it and s again if t has to be clamped.
      s = denom > 0 ? btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        // Clamping t moves the point on the second segment, so s must be solved again for that
        // end. With p from (0,0,0) to (4,0,0) and q from (1,1,0) to (3,3,0), s = 0 gives t = -0.5;
        // at t = 0, s becomes 0.25 and the distance 1, where the old s would give 1.41.
        t = 0;
        s = btClamped(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = btClamped((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  return ((p0 + d1 * s) - (q0 + d2 * t)).length();
}

// The distance between two cores (not both boxes), worked out directly.
btScalar coreDistance(const Core& a, const Core& b) {
  if (!a.box && !b.box) return segmentToSegment(a.from, a.to, b.from, b.to);
  const Core& box = a.box ? a : b;
  const Core& seg = a.box ? b : a;
  // SegmentToBox needs the box centred and aligned with the axes, so the segment is taken into the
  // box's frame. A rigid transform leaves the distance unchanged.
  const SegmentBoxClosest c =
      SegmentToBox(fromBt(box.frame->invXform(seg.from)), fromBt(box.frame->invXform(seg.to)), fromBt(box.half));
  return std::sqrt(c.distance2);
}

class OverlapAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  OverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                   const btCollisionObjectWrapper* b)
      : btActivatingCollisionAlgorithm(ci, a, b) {}
  ~OverlapAlgorithm() override {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                        btManifoldResult* out) override {
    // Created on the first run, kept for the life of the pair and given back to the dispatcher by
    // the destructor.
    if (!manifold_) manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    out->setPersistentManifold(manifold_);
    // Last step's point must go first: each return below that adds nothing reports the pair as
    // apart.
    manifold_->clearManifold();
    const auto* sa = static_cast<const btConvexShape*>(a->getCollisionShape());
    const auto* sb = static_cast<const btConvexShape*>(b->getCollisionShape());
    const btTransform& ta = a->getWorldTransform();
    const btTransform& tb = b->getWorldTransform();
    const btScalar margins = sa->getMargin() + sb->getMargin();
    // Plainly apart or plainly overlapping, by more than GJK's error: GJK
    // would say so too. Only the overlap is read, not where it lies.
    const btScalar apart = coreDistance(coreOf(*sa, ta), coreOf(*sb, tb));
    // Two spheres of radius 0.5 have margins = 1. Centres 1.2 apart exceed 1.0022 and end here;
    // centres 0.9 apart are below 0.9981 and add a point at -0.1; centres 1.001 apart fall between
    // the limits and go to GJK.
    if (apart > margins + kSure * (1 + apart)) return;
    if (apart < margins - kSure * (1 + apart)) {
      out->addContactPoint(btVector3(0, 1, 0), tb.getOrigin(), apart - margins);
      return;
    }
    // Distance fills in the status even when it returns false, and the last test relies on that.
    btGjkEpaSolver2::sResults r;
    if (btGjkEpaSolver2::Distance(sa, ta, sb, tb, ta.getOrigin() - tb.getOrigin(), r)) {
      const btScalar gap = r.distance - margins;
      // r.normal points from b's core towards a's.
      if (gap < 0) out->addContactPoint(r.normal, r.witnesses[1] + r.normal * sb->getMargin(), gap);
      return;
    }
    // The cores meet, or GJK could not tell (shapes just touching).
    if (r.status == btGjkEpaSolver2::sResults::Penetrating ||
        btGjkEpaSolver2::Penetration(sa, ta, sb, tb, ta.getOrigin() - tb.getOrigin(), r))
      out->addContactPoint(btVector3(0, 1, 0), tb.getOrigin(), -margins - SIMD_EPSILON);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    // A fraction of 1 means no impact within the step, so a trigger does not cut continuous motion
    // short.
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
};

// The order matches the indices of funcs_; box must stay first, as the constructor skips pair (0,
// 0).
constexpr int kTypes[3] = {BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE};

}  // namespace

struct TriggerOverlap::CreateFunc : btCollisionAlgorithmCreateFunc {
  // Not owned: it belongs to the collision configuration, which must outlive this.
  btCollisionAlgorithmCreateFunc* solid = nullptr;  // Bullet's own for the pair's shapes

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    // Decided when the pair's algorithm is created; Bullet then keeps that algorithm for as long
    // as the pair lasts.
    if (a->getCollisionObject()->hasContactResponse() && b->getCollisionObject()->hasContactResponse()) {
      const int ta = a->getCollisionShape()->getShapeType(), tb = b->getCollisionShape()->getShapeType();
      // Both orders are tested because Bullet may pass the pair either way round.
      if ((ta == CAPSULE_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE && b->getCollisionObject()->isStaticObject()) ||
          (ta == BOX_SHAPE_PROXYTYPE && tb == CAPSULE_SHAPE_PROXYTYPE && a->getCollisionObject()->isStaticObject()))
        return NewCapsuleBoxContact(ci, a, b);
      return solid->CreateCollisionAlgorithm(ci, a, b);
    }
    // Bullet destroys algorithms in place and returns their memory to the dispatcher, so the
    // memory has to come from there and not from plain new.
    void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(OverlapAlgorithm));
    return new (mem) OverlapAlgorithm(ci, a, b);
  }
};

TriggerOverlap::TriggerOverlap(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      if (i == 0 && j == 0) continue;  // Bullet's box against box is exact and cheap
      funcs_[i][j] = std::make_unique<CreateFunc>();
      funcs_[i][j]->solid = config.getCollisionAlgorithmCreateFunc(kTypes[i], kTypes[j]);
      dispatcher.registerCollisionCreateFunc(kTypes[i], kTypes[j], funcs_[i][j].get());
    }
}

// Defined here because unique_ptr needs the complete CreateFunc to delete it.
TriggerOverlap::~TriggerOverlap() = default;

}  // namespace eng
