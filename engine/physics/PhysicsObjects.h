#pragma once
// The Bullet objects behind one PhysicsWorld's colliders and rigid bodies
// (engine/physics sources only): their records and how colliders are placed
// (PhysicsObjects.cpp), and the per-step sync, drag, simulation and
// write-back (PhysicsSync.cpp).
//
// - A collider under an active Rigidbody (on its object or an ancestor) is a
//   child of that body's compound shape; others get their own static
//   collision object. Triggers always get their own object, and still count
//   as part of their body for pairing.
// - Static colliders sleep, as Bullet does for static rigid bodies, so a
//   resting body on them costs no narrow phase; one just placed or moved by
//   its transform is awake for the next step, so its contacts are found or
//   refreshed (a sleeping body it lands on stays asleep, as in Bullet). Triggers and
//   kinematic (or driven) bodies never sleep, so resting colliders inside a
//   trigger keep raising stay.
// - AABBs are updated only for active objects and for what was moved.
// - A body whose one collider sits at its frame uses that collider's shape
//   directly; others use a compound of their colliders.
// - Sync compares transform versions, and is skipped as a whole when no
//   transform moved since the last sync (Transform::latestVersion()). A
//   body's write-back also marks its compound members synced, so a member
//   is re-measured only when its own pose, not only its body's, changed.
// - Pairs: parts of one body never pair; a pair with no trigger needs a
//   dynamic body; every pair needs a rigid body on at least one side
//   (kinematic counts), so body-less static colliders, triggers among them,
//   never pair; ignored layer pairs never pair.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderGeometry.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct PhysicsObjects {
  // Collision objects say what they stand for in their user indices.
  static constexpr int kOwnObject = 0;   // userIndex = collider slot
  static constexpr int kBodyObject = 1;  // userIndex = body slot; child index = collider
  static constexpr uint64_t kNever = ~uint64_t{0};

  struct ColliderRec {
    Collider* collider = nullptr;  // null: free slot
    const GameObject* object = nullptr;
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
    const GameObject* object = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<int> children;  // collider slots in child order
    uint64_t version = kNever;
    bool rebuild = true;
    bool direct = false;     // one member at the body's frame: its shape stands for the compound
    bool kinematic = false;  // simulated kinematic, as last applied
    int layer = 0;
    Vector3 preVelocity;
  };
  struct Filter : btOverlapFilterCallback {
    PhysicsObjects* objects = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Static objects get their bounds where they move or change shape
  // (syncCollider); the step refreshes only the bodies'.
  struct DynamicsWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override {
      for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (!o->isStaticObject() && o->isActive()) updateSingleAabb(o);
      }
    }
  };
  DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  Filter filter;

  std::vector<ColliderRec> colliders;
  std::vector<int> freeColliders;
  std::vector<BodyRec> bodies;
  std::vector<int> freeBodies;
  std::vector<int> wokenStatics;  // collider slots awake for this step
  uint64_t nextId = 1;
  uint32_t ignore[32] = {};
  bool refilterAll = false;
  bool dirty = true;           // something to sync whatever the versions say
  uint64_t syncedVersion = 0;  // Transform::latestVersion() at the last pose sync
  int colliderCount = 0, bodyCount = 0;

  PhysicsObjects();
  ~PhysicsObjects();

  bool ignored(int a, int b) const { return a >= 0 && a < 32 && b >= 0 && b < 32 && ((ignore[a] >> b) & 1u); }
  void SetIgnored(int a, int b, bool on);
  bool anyIgnored() const { return anyIgnored_; }

  // Body slot an object moves with, or -1.
  int bodyOf(const btCollisionObject& o) const;
  bool mayTouch(const btCollisionObject& a, const btCollisionObject& b) const;
  Collider* colliderOf(const btCollisionObject& o, int child) const;
  Rigidbody* bodyOfCollider(const Collider& c) const;
  // The body an object moves with (or null), and that body's velocity before
  // the step when it is dynamic (else zero).
  Rigidbody* bodyMoving(const btCollisionObject& o, Vector3& velocity) const;

  // Registration.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ShapeChanged(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void SettingsChanged(Rigidbody& rb);
  void Teleport(Rigidbody& rb);
  void WakeDynamicBodies();

  // Step: layers and poses. Queries: poses only.
  void SyncAll();
  void SyncPoses();
  void ApplyDrag(float dt);
  void Simulate(float dt);
  void WriteBack();

 private:
  static btTransform bodyFrame(const Rigidbody& rb);
  static ColliderGeometry relativeTo(const ColliderGeometry& g, const btTransform& frame);
  static btTransform poseOf(const ColliderGeometry& g);
  static std::unique_ptr<btCollisionShape> makeShape(const ColliderGeometry& g);
  static bool sameSize(const ColliderGeometry& a, const ColliderGeometry& b);
  bool isTrigger(const btCollisionObject& o) const;
  bool isDynamic(const btCollisionObject& o) const;
  int layerOf(const btCollisionObject& o) const;
  int attachTarget(const Collider& c) const;
  void applySettings(BodyRec& b);
  void rebuildCompound(BodyRec& b);
  void syncBody(BodyRec& b);
  void syncCollider(int slot);
  void syncLayers();
  void makeOwnObject(ColliderRec& r, int slot);
  void place(int slot);
  void unplace(int slot);
  void refilter(btCollisionObject& o);
  void wake(ColliderRec& r);
  bool anyIgnored_ = false;
};

}  // namespace eng
