#pragma once
// The Bullet world of one eng::World: World::Get().System<PhysicsWorld>().
//
// Each physics step (frame step 3, after FixedUpdate callbacks):
//   1. bodies and static colliders whose transform moved are synced to it;
//      drag is applied;
//   2. Bullet simulates one step of exactly fixedDeltaTime (no sub-steps;
//      the frame's step cap is World::maxPhysicsStepsPerFrame);
//   3. dynamic bodies write their poses back to their transforms;
//   4. touching and overlapping collider pairs go to the ContactTracker,
//      which raises enter / stay / exit (its header has the pair, order,
//      snapshot and dispatch rules).
// A pair counts as touching when Bullet reports a contact point closer than
// kTouchDistance (collisions) or penetrating (triggers), and raises events
// only when one of its colliders belongs to a rigid body (kinematic counts):
// body-less static colliders, triggers among them, never raise events with
// each other. What sleeps and how the sync is kept cheap is in
// PhysicsObjects.h: bodies fall asleep as Bullet decides, static colliders
// sleep, triggers and kinematic bodies never do, so resting colliders inside
// a trigger keep raising stay.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class World;
class Collider;
class Rigidbody;

class PhysicsWorld : public WorldSystem {
 public:
  static constexpr float kTouchDistance = 0.01f;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  void PhysicsStep(float fixedDeltaTime) override;
  // Keeps what the pair loop reads of colliders' objects current.
  void ObjectChanged(GameObject& object, ObjectChange what) override;

  Vector3 gravity() const;
  void setGravity(const Vector3& g);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
               int layerMask, QueryTriggerInteraction triggers);
  // Appends to out (cleared first), nearest first; returns the count.
  int RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& out,
                 float maxDistance, int layerMask, QueryTriggerInteraction triggers);

  // Counts, for tests and tools.
  int colliderCount() const;
  int bodyCount() const;
  // Touching or overlapping collider pairs after the last step.
  int pairCount() const;
  // Contact and trigger events raised by the last step.
  int eventCount() const;

  // Benchmarks: one Bullet step of dt alone, with no transform sync, drag,
  // write-back or events.
  void SimulateOnly(float dt);

 public:
  struct Candidate;  // a manifold's colliders, before they are read

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Impl;

  void Add(Collider& c);
  void Remove(Collider& c);
  void ShapeChanged(Collider& c);
  void FrictionChanged(Collider& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);
  void SettingsChanged(Rigidbody& rb);
  // Body pose set by game code: teleport now.
  void Teleport(Rigidbody& rb, const Vector3& position, const Quaternion& rotation);
  void collectPairs();
  int cast(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& out, float maxDistance,
           int layerMask, QueryTriggerInteraction triggers, bool nearestOnly);

  World& world_;
  bool queriesHitTriggers_ = true;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
