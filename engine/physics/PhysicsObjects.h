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
// - Sync is incremental: every record's transform is watched (Transform.h),
//   so a pass visits only the records at or below the transforms that moved
//   since the last pass, in slot order as a pass over all of them would
//   (bodies, then colliders, then compound rebuilds: the broadphase's update
//   order decides its pair order), and compares transform versions. A pass
//   after moves of no watched transform does nothing. A body's write-back
//   also marks its compound members synced, so a member is re-measured only
//   when its own pose, not only its body's, changed. A pass measures a
//   body's frame once; its members reuse it.
// - The pair loop reads only these records, never a collider, object or
//   component: each collider record keeps what its side hears (receivers on
//   its object and its body's object), whether it is being destroyed, and
//   whether it is a trigger, read again only after the core reported a change
//   on one of those objects (Changed). Layers are read again only after a
//   layer changed.
// - Pairs: parts of one body never pair; a pair with no trigger needs a
//   dynamic body (one a nav agent drives counts); every pair needs a rigid body on at least one side
//   (kinematic counts), so body-less static colliders, triggers among them,
//   never pair; ignored layer pairs never pair.
// - Pairs with no contact response are read as overlapping or not
//   (TriggerOverlap.h). A trigger pair skips its narrow phase while its other side (or the
//   centre of a lone shape) stays well inside the trigger's box, and while neither side
//   moved since the last step (Dispatcher).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/GridBroadphase.h"
#include "engine/physics/TriggerOverlap.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
class World;

struct PhysicsObjects {
  // Collision objects say what they stand for in their user indices.
  static constexpr int kOwnObject = 0;   // userIndex = collider slot
  static constexpr int kBodyObject = 1;  // userIndex = body slot; child index = collider
  // userIndex3: the collider slot when the object stands for one collider, else -1.
  static constexpr uint64_t kNever = ~uint64_t{0};

  // Where a collision object stood at the narrow phases that looked at it.
  struct Seen {
    btTransform pose = btTransform::getIdentity();
    uint64_t at = 0;       // narrow phase count when it was last looked at
    uint64_t stillAt = 0;  // narrow phase count when it stood where it stood in the one before
  };
  struct ColliderRec {
    // Read by the pair loop each step: kept together at the front.
    Collider* collider = nullptr;  // null: free slot
    uint64_t id = 0;
    uint64_t readAt = 0;     // change count when heard, gone and trigger were read; 0: never
    uint64_t changedAt = 0;  // change count when its object last changed
    int body = -1;           // compound member: body slot; own objects: the body it belongs to, or -1
    int layer = 0;
    uint8_t heard = 0;
    bool gone = false;  // it or its object is being destroyed
    bool trigger = false;
    const GameObject* object = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> own;  // static or trigger colliders
    int child = -1;                          // index in the compound
    uint64_t version = kNever;
    ColliderGeometry geom;  // world pose for own objects, body-relative for members
    // A member on its body's own object: the object's scale and the body's
    // centre of mass geom was worked out with (its pose cancels out).
    Vector3 scaleAt, centreAt;
    Seen seen;              // own objects
    int nextWatched = -1;   // next collider slot on the same transform
  };
  struct BodyRec {
    // Read by the pair loop each step: kept together at the front.
    Rigidbody* rb = nullptr;  // null: free slot
    uint64_t changedAt = 0;   // change count when its object last changed
    Vector3 preVelocity;
    int only = -1;           // collider slot of a one-member body, else -1
    bool kinematic = false;  // simulated kinematic, as last applied
    const GameObject* object = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<int> children;  // collider slots in child order
    uint64_t version = kNever;
    btTransform frame = btTransform::getIdentity();  // bodyFrame() as of sync pass framePass
    uint64_t framePass = 0;
    bool rebuild = true;
    bool direct = false;  // one member at the body's frame: its shape stands for the compound
    int layer = 0;
    Seen seen;
    int nextWatched = -1;  // next body slot on the same transform
    // A kinematic body's broadphase bounds were last worked out for this
    // pose, shape, compound revision and proxy.
    btTransform boundsPose = btTransform::getIdentity();
    const btCollisionShape* boundsShape = nullptr;
    int boundsRevision = -1, boundsProxy = -1;
    // A kinematic body's turn rate as Bullet last worked it out, for the
    // turn from basis turnFrom to turnTo over turnStep.
    btMatrix3x3 turnFrom = btMatrix3x3::getIdentity(), turnTo = btMatrix3x3::getIdentity();
    btScalar turnStep = 0;
    btVector3 turnRate{0, 0, 0};
  };
  // The records on one watched transform (its watch key).
  struct Watched {
    int firstBody = -1, firstCollider = -1;
  };
  struct Filter : btOverlapFilterCallback {
    PhysicsObjects* objects = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };

  // Trigger pairs are read only as overlapping or not: one whose other side
  // lies well inside the trigger's box (its broadphase bounds do, or the
  // centre of a box, ball or capsule does: the shape holds it), and whose
  // every contact manifold already holds a penetrating point, keeps them
  // without a narrow phase (Bullet would only find it penetrating again).
  //
  // A pair with no contact response (a trigger on one side) whose two objects
  // stand where they stood in the last step keeps its manifolds as they are:
  // its narrow phase (TriggerOverlap) would find the same again. Box against
  // box adds several points a pass and may settle them over more than one:
  // such a pair keeps its manifolds only once a pass at these poses left
  // them exactly as it found them (the passes after it would too; the
  // pair's m_internalTmpValue holds the step that last did).
  struct Dispatcher : btCollisionDispatcher {
    PhysicsObjects* objects = nullptr;
    btManifoldArray manifolds;  // reused by stillInside and the settled check
    uint64_t narrowPhases = 0;  // counts the steps' narrow phases
    // What a pass may change in a manifold point (its age aside).
    struct PointState {
      btVector3 localA, localB, worldA, worldB, normal;
      btScalar distance;
      int part0, part1, index0, index1;
    };
    struct ManifoldState {
      const btPersistentManifold* manifold;
      int count;
    };
    std::vector<ManifoldState> manifoldsBefore;
    std::vector<PointState> pointsBefore;
    using btCollisionDispatcher::btCollisionDispatcher;
    void keep(btBroadphasePair& pair);     // the pair's manifolds as they are
    bool unchanged(btBroadphasePair& pair);  // as keep() found them
  };
  static constexpr float kWellInside = 0.5f;  // more than anything moves in a step
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);
  bool stillInside(const btBroadphasePair& pair, btManifoldArray& manifolds) const;

  // Whether the object stands where it stood in the last narrow phase.
  bool unmoved(const btCollisionObject& o);

  btDefaultCollisionConfiguration config;
  Dispatcher dispatcher{&config};
  TriggerOverlap overlap{dispatcher, config};
  GridBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Static objects get their bounds where they move or change shape
  // (syncCollider); the step refreshes only the bodies', and of the
  // kinematic ones only those whose bounds the sync did not already work
  // out for where they stand. A kinematic body's velocities are Bullet's,
  // from its pose change over the step; one whose turn (the basis before and
  // after, and the step) is bit for bit the last one's keeps the turn rate
  // Bullet worked out then. Bodies have no swept (continuous) collision, so
  // the step makes no predictive contacts and skips working out their moves
  // for them.
  struct DynamicsWorld : btDiscreteDynamicsWorld {
    PhysicsObjects* objects = nullptr;
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
    void saveKinematicState(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;
  };
  DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  Filter filter;

  std::vector<ColliderRec> colliders;
  std::vector<int> freeColliders;
  std::vector<BodyRec> bodies;
  std::vector<int> freeBodies;
  std::vector<int> wokenStatics;  // collider slots awake for this step
  std::vector<Collider*> adopted;  // AddBody's colliders below the body
  std::vector<int> members;        // RemoveBody's former members
  uint64_t nextId = 1;
  uint32_t ignore[32] = {};
  bool refilterAll = false;
  bool layersChanged = false;
  uint64_t changes = 0;  // counts reported changes and record reads
  uint64_t syncPass = 0;  // counts pose syncs that looked at the records
  // Pose sync: watched transforms, the moves taken, records to look at.
  const World* world = nullptr;
  std::vector<Watched> watched;
  int freeWatched = -1;  // first free entry of watched, or -1
  std::vector<Transform*> moves;
  std::vector<const Transform*> below;  // walk stack
  std::vector<uint64_t> markedBodies, markedColliders;  // one bit a slot
  bool anyMarked = false;
  bool rebuildDue = false;
  int colliderCount = 0, bodyCount = 0;

  PhysicsObjects();
  ~PhysicsObjects();

  bool ignored(int a, int b) const { return a >= 0 && a < 32 && b >= 0 && b < 32 && ((ignore[a] >> b) & 1u); }
  void SetIgnored(int a, int b, bool on);
  bool anyIgnored() const { return anyIgnored_; }

  // Body slot an object moves with, or -1.
  int bodyOf(const btCollisionObject& o) const;
  bool mayTouch(const btCollisionObject& a, const btCollisionObject& b) const;
  // A body's object with no members (its colliders all switched off, or
  // triggers of their own): it touches nothing, so it pairs with nothing
  // and its bounds are left as they were until it has members again (it is
  // added to the world afresh then).
  bool hollow(const btCollisionObject& o) const {
    return o.getUserIndex2() == kBodyObject && bodies[static_cast<size_t>(o.getUserIndex())].children.empty();
  }
  Collider* colliderOf(const btCollisionObject& o, int child) const;
  // Collider slot of a collision object's child, or -1.
  int slotOf(const btCollisionObject& o, int child) const;
  // The record of a collider slot, read again first if its objects changed.
  const ColliderRec& current(int slot) {
    ColliderRec& r = colliders[static_cast<size_t>(slot)];
    if (r.readAt > r.changedAt && (r.body < 0 || r.readAt > bodies[static_cast<size_t>(r.body)].changedAt)) return r;
    return reread(r);
  }
  // A collider's body (or null) and that body's velocity before the step
  // when it is dynamic (else zero).
  Rigidbody* bodyMoving(const ColliderRec& r, Vector3& velocity) const {
    if (r.body < 0) {
      velocity = Vector3();
      return nullptr;
    }
    const BodyRec& b = bodies[static_cast<size_t>(r.body)];
    velocity = b.kinematic ? Vector3() : b.preVelocity;
    return b.rb;
  }
  Rigidbody* bodyOfCollider(const Collider& c) const;

  // Registration.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ShapeChanged(Collider& c);
  void FrictionChanged(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void SettingsChanged(Rigidbody& rb);
  void Teleport(Rigidbody& rb);
  void WakeDynamicBodies();
  // The core reported a change on an object.
  void Changed(const GameObject& o, ObjectChange what);

  // A kinematic body's bounds, worked out again only when its pose, shape
  // or proxy changed since the last time; a hollow body's are left as they were.
  void refreshBounds(BodyRec& b);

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
  const ColliderRec& reread(ColliderRec& r);
  void applySettings(BodyRec& b);
  void applyFriction(BodyRec& b);
  void rebuildCompound(BodyRec& b);
  void syncBody(BodyRec& b);
  // The body's frame, measured once per sync pass.
  const btTransform& frameOf(BodyRec& b);
  void syncCollider(int slot);
  void syncLayers();
  void makeOwnObject(ColliderRec& r, int slot);
  void place(int slot);
  void unplace(int slot);
  void refilter(btCollisionObject& o);
  void wake(ColliderRec& r);
  // Watches and marks.
  void watch(Transform& t, int slot, bool body);
  void unwatch(Transform& t, int slot, bool body);
  static void mark(std::vector<uint64_t>& bits, int slot);
  void markBelow(const Transform& moved);
  void takeMoves();
  bool anyIgnored_ = false;
};

}  // namespace eng
