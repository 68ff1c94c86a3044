#include "engine/physics/TriggerOverlap.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>

namespace eng {
namespace {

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
    if (!manifold_) manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    out->setPersistentManifold(manifold_);
    manifold_->clearManifold();
    const auto* sa = static_cast<const btConvexShape*>(a->getCollisionShape());
    const auto* sb = static_cast<const btConvexShape*>(b->getCollisionShape());
    const btTransform& ta = a->getWorldTransform();
    const btTransform& tb = b->getWorldTransform();
    const btScalar margins = sa->getMargin() + sb->getMargin();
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
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
};

constexpr int kTypes[3] = {BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE};

}  // namespace

struct TriggerOverlap::CreateFunc : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithmCreateFunc* solid = nullptr;  // Bullet's own for the pair's shapes

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    if (a->getCollisionObject()->hasContactResponse() && b->getCollisionObject()->hasContactResponse())
      return solid->CreateCollisionAlgorithm(ci, a, b);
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

TriggerOverlap::~TriggerOverlap() = default;

}  // namespace eng
