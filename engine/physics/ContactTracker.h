#pragma once
// The contact pairs of one physics world and the contact and trigger
// callbacks they raise. After each simulated step PhysicsWorld hands it the
// pairs that touch (BeginStep, Add / AddContact, EndStep) and then calls
// Dispatch.
//
// Rules:
// - A pair is two colliders, kept as (lower id, higher id). It begins (enter)
//   in the first step it is reported touching, stays (stay) every step it is
//   reported again and ends (exit) in the first step it is not. A pair
//   reported twice in one step counts once.
// - Drop(id) forgets a collider's pairs with no exit (it was switched off,
//   deactivated, destroyed or re-registered). A pair one of whose colliders
//   is being destroyed ends with no exit.
// - Order: a step's events run in pair order (lower id, then higher id),
//   whatever order they were found in. Each event goes to the lower-id side
//   first. On a side the receivers are the collider's object's components,
//   then (when it is another object) its rigid body's object's, in component
//   order; only live components that are not being destroyed hear anything,
//   so a component destroyed in a callback hears nothing more.
// - Listening: a side listens when, at EndStep, its objects hold a live
//   receiver of the pair's kind (trigger or collision callbacks). Events and
//   contact copies are made only for listening sides, and stay events only
//   for sides with a receiver that has a stay callback of its own (the others
//   would hear nothing); a receiver switched on during dispatch on a side
//   that had none hears from the next step. What a
//   side hears comes with the pair (Side::heard, Heard()); the physics world
//   takes it from records the core's change reports keep current, so a
//   receiver added, switched on or off or destroyed between steps counts
//   from the next step.
// - Snapshot: the other side as it stood at EndStep is what every handler of
//   the step reads: Collider::tag(), name(), CompareTag() and
//   activeInHierarchy() of the other collider, and the same on the
//   Collision (for its gameObject), whatever earlier handlers of the step
//   changed, in whichever order the sides run. gameObject() stays live.
// - Switched off during dispatch: a collider dropped, or whose object or
//   itself is destroyed, during dispatch raises and receives nothing more in
//   that step.
// Steady state allocates nothing: storage is kept from step to step, and
// pairs are matched to the previous step's by the order they were found in
// (Bullet keeps it while nothing changes) and updated in place; only pairs
// found elsewhere are searched for, and only new ones sorted.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

namespace eng {

class Collider;
class Rigidbody;
class World;

class ContactTracker {
 public:
  // How the tracker finds a collider's rigid body and what its side hears
  // (for pairs that ended).
  class Bodies {
   public:
    virtual ~Bodies() = default;
    virtual Rigidbody* BodyOf(const Collider& c) const = 0;
    virtual uint32_t HeardBy(const Collider& c, const Rigidbody* body) { return Heard(c, body); }
  };
  // One side of a touching pair: its collider and id, its body (or null),
  // the body's velocity before the step, and Heard() of the side.
  struct Side {
    Collider* collider = nullptr;
    uint64_t id = 0;
    Rigidbody* body = nullptr;
    Vector3 velocity;
    uint32_t heard = 0;
  };

  // Contact callback bits (kCbTrigger, kCbCollision and their stay bits)
  // that live receivers on the collider's object and its body's object hear.
  static uint32_t Heard(const Collider& c, const Rigidbody* body);

  ContactTracker();
  ~ContactTracker();
  ContactTracker(const ContactTracker&) = delete;
  ContactTracker& operator=(const ContactTracker&) = delete;

  void BeginStep();
  // A touching pair, in any order. True when contact points are wanted:
  // add them right after with AddContact.
  bool Add(const Side& s0, const Side& s1, bool trigger);
  // The same, reading what each side hears from its objects.
  bool Add(Collider& c0, Rigidbody* body0, const Vector3& velocity0, Collider& c1, Rigidbody* body1,
           const Vector3& velocity1, bool trigger);
  // A contact point of the pair just added; the normal points towards c0.
  void AddContact(const Vector3& point, const Vector3& normalTowardsC0, float separation);
  // Compares with the previous step, picks the listening sides and takes
  // the snapshot.
  void EndStep(Bodies& bodies);
  // Raises the step's events.
  void Dispatch(World& world);

  void Drop(uint64_t colliderId);
  // Touching pairs after the last step.
  int pairCount() const { return static_cast<int>(pairs_.size()); }
  // Events of the last step (for tests and benchmarks).
  int eventCount() const { return static_cast<int>(events_.size()); }

 private:
  enum class Phase : uint8_t { Enter, Stay, Exit };
  struct Pair {
    uint64_t idA = 0, idB = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
    Vector3 velocityA, velocityB;
    const ObjectSnapshot* shownA = nullptr;  // a's Collision object, snapshotted
    const ObjectSnapshot* shownB = nullptr;
    uint32_t contactBegin = 0, contactCount = 0;
    uint32_t seen = 0;  // step stamp
    bool trigger = false;
    bool swapped = false;  // found as (b, a)
    uint8_t listen = 0;    // bit 0: a's side, bit 1: b's side
    uint8_t listenStay = 0;  // the sides with a stay callback, likewise
  };
  struct Event {
    Phase phase;
    bool ended;      // index into ended_, else into pairs_
    uint32_t index;
    uint8_t sides(const Pair& p) const;  // the listening sides of p for this event
  };

  static bool Less(const Pair& x, const Pair& y) { return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB; }
  static bool Same(const Pair& x, const Pair& y) { return x.idA == y.idA && x.idB == y.idB; }
  int find(const Pair& key) const;
  void merge(Bodies& bodies);
  static void listen(Pair& p, uint32_t heardA, uint32_t heardB);
  const ObjectSnapshot* snapshot(const GameObject& o);
  void snapshotOther(Pair& p, bool sideA);
  void fillCollision(const Pair& p, bool sideA, Phase phase);
  bool live(const Collider& c) const;
  void raiseSide(World& world, const Pair& p, bool sideA, Phase phase);
  void finishDispatch();

  std::vector<Pair> pairs_;    // touching after the last step, in pair order
  std::vector<Pair> found_;          // this step, not where the hints said
  std::vector<size_t> foundOrder_;   // found_[j]'s place in the order found
  std::vector<int> foundAt_;         // index in pairs_ of each pair in the order found, or -1
  std::vector<int> hint_;      // last step's foundAt_, after the merge
  std::vector<int> entering_;  // indices into found_
  std::vector<int> movedTo_;   // previous pair index -> merged index, or -1
  std::vector<Pair> merged_;
  std::vector<Pair> ended_;
  std::vector<Event> events_;
  std::vector<ContactPoint> contacts_;
  std::vector<std::unique_ptr<ObjectSnapshot>> snapshots_;
  size_t snapshotsUsed_ = 0;
  std::vector<Collider*> snapped_;  // colliders pointing at a snapshot
  std::vector<uint64_t> droppedNow_;
  Collision collision_;
  Pair* current_ = nullptr;  // the pair AddContact adds to
  Pair scratch_;             // takes the points of a pair reported twice
  size_t matched_ = 0;       // previous pairs found again this step
  uint32_t step_ = 0;
  bool dispatching_ = false;
};

}  // namespace eng
