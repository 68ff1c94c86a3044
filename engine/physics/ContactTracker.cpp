/*
 * Turns the touching pairs of one step into enter, stay and exit callbacks by comparing them with
 * the sorted list from the step before. Add matches a report at once through the hint for its
 * place in the reporting order, or parks it in found_. EndStep looks up the parked ones, merges
 * newcomers, ends unreported pairs, and fills events_ with indices into pairs_ or ended_. It also
 * snapshots what handlers will read, before Dispatch runs the first one. pairs_ must stay sorted,
 * and must not shift while Dispatch walks events_.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

bool gone(const Collider& c) { return c.destroyed() || c.gameObject().destroyed(); }

constexpr uint32_t kContactBits = kCbTrigger | kCbCollision | kCbTriggerStay | kCbCollisionStay;

bool listening(const Component& c, uint32_t bit) {
  return (c.callbacks() & bit) && c.isActiveAndEnabled() && !c.destroyed();
}

// Contact callback bits the live receivers on o hear, in one pass.
uint32_t heardOn(const GameObject& o) {
  if (o.destroyed()) return 0;
  uint32_t bits = 0;
  for (const auto& c : o.components())
    if (const uint32_t b = c->callbacks() & kContactBits; b && c->isActiveAndEnabled() && !c->destroyed()) bits |= b;
  return bits;
}

constexpr const char* kTriggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
constexpr const char* kCollisionNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};

}  // namespace

uint32_t ContactTracker::Heard(const Collider& c, const Rigidbody* body) {
  const GameObject& own = c.gameObject();
  uint32_t bits = heardOn(own);
  if (body && &body->gameObject() != &own) bits |= heardOn(body->gameObject());
  return bits;
}

// Room for a busy level's pairs up front, so a new high in a level's
// pair count does not allocate in the middle of play.
ContactTracker::ContactTracker() {
  constexpr size_t kRoom = 128;
  for (auto* list : {&pairs_, &found_, &merged_, &ended_}) list->reserve(kRoom);
  for (auto* list : {&foundAt_, &hint_, &entering_, &movedTo_}) list->reserve(2 * kRoom);
  foundOrder_.reserve(kRoom);
}
ContactTracker::~ContactTracker() = default;

void ContactTracker::BeginStep() {
  finishDispatch();  // a step collected but never dispatched leaves nothing behind
  ++step_;
  found_.clear();
  foundOrder_.clear();
  foundAt_.clear();
  matched_ = 0;
  contacts_.clear();
}

// A pair found where it was last step is updated in place; others wait in
// found_ for EndStep.
bool ContactTracker::Add(Collider& c0, Rigidbody* body0, const Vector3& velocity0, Collider& c1, Rigidbody* body1,
                         const Vector3& velocity1, bool trigger) {
  return Add({&c0, c0.id(), body0, velocity0, Heard(c0, body0)}, {&c1, c1.id(), body1, velocity1, Heard(c1, body1)},
             trigger);
}

// Stores one report and leaves current_ on the pair that takes its contact points. That pair may
// lie in found_, which can move when it grows, so AddContact calls must come before the next Add.
bool ContactTracker::Add(const Side& s0, const Side& s1, bool trigger) {
  // Ids 9 and 4 become a = 4, b = 9 with swapped set when 9 came first, so both reporting orders
  // give one key.
  const bool swap = s0.id > s1.id;
  const Side& a = swap ? s1 : s0;
  const Side& b = swap ? s0 : s1;
  const size_t order = foundAt_.size();
  Pair* p = nullptr;
  // The hint is only a guess: Drop may have shifted pairs_ or the reporting order may differ, so
  // the range and both ids are checked before it is used.
  if (order < hint_.size()) {
    const int h = hint_[order];
    if (h >= 0 && h < static_cast<int>(pairs_.size())) {
      Pair& q = pairs_[static_cast<size_t>(h)];
      if (q.idA == a.id && q.idB == b.id) {
        if (q.seen == step_) {  // reported twice
          foundAt_.push_back(-1);
          // scratch_ absorbs the count for points still added, so the contact range of the pair's
          // first report stays as it was.
          current_ = &scratch_;
          return false;
        }
        q.seen = step_;
        ++matched_;
        foundAt_.push_back(h);
        p = &q;
      }
    }
  }
  if (!p) {
    foundAt_.push_back(-1);
    foundOrder_.push_back(order);
    p = &found_.emplace_back();
    p->a = a.collider;
    p->b = b.collider;
    p->idA = a.id;
    p->idB = b.id;
  }
  p->bodyA = a.body;
  p->bodyB = b.body;
  p->velocityA = a.velocity;
  p->velocityB = b.velocity;
  p->trigger = trigger;
  p->swapped = swap;
  // The pair owns the run of contacts_ that starts here. With 5 points already stored, a pair
  // given 2 more reads entries 5 and 6.
  p->contactBegin = static_cast<uint32_t>(contacts_.size());
  p->contactCount = 0;
  listen(*p, a.heard, b.heard);
  current_ = p;
  return !trigger && p->listen != 0;
}

void ContactTracker::AddContact(const Vector3& point, const Vector3& normalTowardsC0, float separation) {
  Pair& p = *current_;
  // Stored from a's point of view, with the normal towards a. When the report was swapped, c0 is
  // b, so the normal is turned round.
  contacts_.push_back({point, p.swapped ? normalTowardsC0 * -1.0f : normalTowardsC0, separation, p.a, p.b});
  ++p.contactCount;
}

// Reduces callback bits to one bit per side. If a hears the pair's kind without stay and b hears
// both, listen is 3 and listenStay is 2.
void ContactTracker::listen(Pair& p, uint32_t heardA, uint32_t heardB) {
  const uint32_t bit = p.trigger ? kCbTrigger : kCbCollision;
  const uint32_t stay = p.trigger ? kCbTriggerStay : kCbCollisionStay;
  p.listen = static_cast<uint8_t>((heardA & bit ? 1 : 0) | (heardB & bit ? 2 : 0));
  p.listenStay = static_cast<uint8_t>((heardA & stay ? 1 : 0) | (heardB & stay ? 2 : 0));
}

uint8_t ContactTracker::Event::sides(const Pair& p) const { return phase == Phase::Stay ? p.listenStay : p.listen; }

int ContactTracker::find(const Pair& key) const {
  const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, Less);
  return it != pairs_.end() && Same(*it, key) ? static_cast<int>(it - pairs_.begin()) : -1;
}

void ContactTracker::EndStep(Bodies& bodies) {
  events_.clear();
  ended_.clear();
  entering_.clear();
  for (size_t j = 0; j < found_.size(); ++j) {
    const Pair& f = found_[j];
    int& at = foundAt_[foundOrder_[j]];
    at = find(f);
    if (at < 0) {
      entering_.push_back(static_cast<int>(j));
      continue;
    }
    Pair& p = pairs_[static_cast<size_t>(at)];
    if (p.seen == step_) {  // reported twice
      at = -1;
      continue;
    }
    // Same colliders and kind: only what a step changes is taken.
    p.bodyA = f.bodyA;
    p.bodyB = f.bodyB;
    p.velocityA = f.velocityA;
    p.velocityB = f.velocityB;
    p.contactBegin = f.contactBegin;
    p.contactCount = f.contactCount;
    p.listen = f.listen;
    p.listenStay = f.listenStay;
    p.swapped = f.swapped;
    p.seen = step_;
    ++matched_;
  }
  if (entering_.empty() && matched_ == pairs_.size()) {
    // Nothing began or ended: the pair order and the hints stand.
    for (size_t i = 0; i < pairs_.size(); ++i)
      if (pairs_[i].listenStay) events_.push_back({Phase::Stay, false, static_cast<uint32_t>(i)});
    hint_.swap(foundAt_);
  } else {
    merge(bodies);
  }
  for (const Event& e : events_) {
    Pair& p = e.ended ? ended_[e.index] : pairs_[e.index];
    if (e.sides(p) & 1) snapshotOther(p, true);
    if (e.sides(p) & 2) snapshotOther(p, false);
  }
}

// Walks the previous pairs and the entering ones together in pair order.
void ContactTracker::merge(Bodies& bodies) {
  std::sort(entering_.begin(), entering_.end(), [this](int x, int y) {
    return Less(found_[static_cast<size_t>(x)], found_[static_cast<size_t>(y)]);
  });
  entering_.erase(std::unique(entering_.begin(), entering_.end(),
                              [this](int x, int y) {
                                return Same(found_[static_cast<size_t>(x)], found_[static_cast<size_t>(y)]);
                              }),
                  entering_.end());
  merged_.clear();
  // Both pair buffers (swapped below) and the moves keep room for twice the pairs.
  if (merged_.capacity() < pairs_.size() + entering_.size())
    merged_.reserve(2 * (pairs_.size() + entering_.size()));
  if (movedTo_.capacity() < pairs_.size()) movedTo_.reserve(2 * pairs_.size());
  if (ended_.capacity() < pairs_.size()) ended_.reserve(pairs_.size());  // all of them may end
  movedTo_.assign(pairs_.size(), -1);
  size_t i = 0, k = 0;
  // With pairs (1,2), (1,5) before and (1,2), (1,3) reported, this yields stay for (1,2), enter
  // for (1,3) and exit for (1,5) where a side listens, and merged_ holds (1,2), (1,3). Visiting
  // both lists in ascending order puts the events in pair order too.
  while (i < pairs_.size() || k < entering_.size()) {
    // An old and an entering pair are never equal here, as EndStep found no match for the entering
    // ones.
    const bool old = k == entering_.size() ||
                     (i < pairs_.size() && Less(pairs_[i], found_[static_cast<size_t>(entering_[k])]));
    const uint32_t at = static_cast<uint32_t>(merged_.size());
    if (old) {
      Pair& p = pairs_[i];
      if (p.seen == step_) {
        movedTo_[i] = static_cast<int>(at);
        merged_.push_back(p);
        if (p.listenStay) events_.push_back({Phase::Stay, false, at});
      } else if (!gone(*p.a) && !gone(*p.b)) {
        // The stored body pointers date from the last step that reported the pair, so bodies and
        // listeners are asked for afresh before the exit is recorded.
        p.bodyA = bodies.BodyOf(*p.a);
        p.bodyB = bodies.BodyOf(*p.b);
        p.contactCount = 0;
        listen(p, bodies.HeardBy(*p.a, p.bodyA), bodies.HeardBy(*p.b, p.bodyB));
        if (p.listen) {
          ended_.push_back(p);
          events_.push_back({Phase::Exit, true, static_cast<uint32_t>(ended_.size() - 1)});
        }
      }
      ++i;
    } else {
      const int f = entering_[k++];
      Pair& p = merged_.emplace_back(found_[static_cast<size_t>(f)]);
      p.seen = step_;
      // Index 0 is stored as -2 and index 3 as -5; the loop at the end applies the same formula,
      // -2 - (-5) = 3, to get them back. Values from 0 up still mean old positions, which go
      // through movedTo_.
      foundAt_[foundOrder_[static_cast<size_t>(f)]] = -2 - static_cast<int>(at);  // new: told apart from old indices
      if (p.listen) events_.push_back({Phase::Enter, false, at});
    }
  }
  for (int& at : foundAt_) at = at >= 0 ? movedTo_[static_cast<size_t>(at)] : (at == -1 ? -1 : -2 - at);
  pairs_.swap(merged_);
  hint_.swap(foundAt_);
}

const ObjectSnapshot* ContactTracker::snapshot(const GameObject& o) {
  if (snapshotsUsed_ == snapshots_.size()) {
    // Room for the names and tags of any object, so a slot taken again for
    // a longer name than before does not allocate in the middle of play.
    constexpr size_t kNameRoom = 64;
    auto& s = snapshots_.emplace_back(std::make_unique<ObjectSnapshot>());
    s->tag.reserve(kNameRoom);
    s->name.reserve(kNameRoom);
  }
  // Snapshots sit behind unique_ptr, so pointers handed out earlier in the step survive growth of
  // snapshots_.
  ObjectSnapshot* s = snapshots_[snapshotsUsed_++].get();
  s->Take(o);
  return s;
}

// What the side `sideA` (or b) will read about the other side.
void ContactTracker::snapshotOther(Pair& p, bool sideA) {
  Collider& other = sideA ? *p.b : *p.a;
  const Rigidbody* body = sideA ? p.bodyB : p.bodyA;
  // A collider in several pairs is snapshotted once for itself; snapped_ records it so
  // finishDispatch can clear the link.
  if (!other.link_.snapshot) {
    other.link_.snapshot = snapshot(other.gameObject());
    snapped_.push_back(&other);
  }
  if (p.trigger) return;
  const bool own = !body || &body->gameObject() == &other.gameObject();
  (sideA ? p.shownB : p.shownA) = own ? other.link_.snapshot : snapshot(body->gameObject());
}

bool ContactTracker::live(const Collider& c) const {
  if (gone(c)) return false;
  // A collider dropped during dispatch keeps its pairs until finishDispatch, so its id is looked
  // for here.
  return droppedNow_.empty() || std::find(droppedNow_.begin(), droppedNow_.end(), c.id()) == droppedNow_.end();
}

// Refills the one shared collision_ for the receiving side. If a moves at (1,0,0) and b rests, a
// reads a relative velocity of (-1,0,0) and b reads (1,0,0).
void ContactTracker::fillCollision(const Pair& p, bool sideA, Phase phase) {
  Collision& c = collision_;
  c.collider = sideA ? p.b : p.a;
  c.rigidbody = sideA ? p.bodyB : p.bodyA;
  c.otherBodyObject = c.rigidbody ? &c.rigidbody->gameObject() : nullptr;
  c.gameObject = c.rigidbody ? &c.rigidbody->gameObject() : &c.collider->gameObject();
  c.relativeVelocity = sideA ? p.velocityB - p.velocityA : p.velocityA - p.velocityB;
  c.snapshot = sideA ? p.shownB : p.shownA;
  c.contacts.clear();
  if (phase == Phase::Exit) return;
  for (uint32_t k = 0; k < p.contactCount; ++k) {
    ContactPoint cp = contacts_[p.contactBegin + k];
    if (!sideA) {
      cp.normal = cp.normal * -1.0f;
      std::swap(cp.thisCollider, cp.otherCollider);
    }
    c.contacts.push_back(cp);
  }
}

void ContactTracker::raiseSide(World& world, const Pair& p, bool sideA, Phase phase) {
  if (!live(*p.a) || !live(*p.b)) return;
  Collider& self = sideA ? *p.a : *p.b;
  Collider& other = sideA ? *p.b : *p.a;
  Rigidbody* body = sideA ? p.bodyA : p.bodyB;
  const uint32_t bit = phase == Phase::Stay ? (p.trigger ? kCbTriggerStay : kCbCollisionStay)
                                            : (p.trigger ? kCbTrigger : kCbCollision);
  const int ph = static_cast<int>(phase);
  const char* what = p.trigger ? kTriggerNames[ph] : kCollisionNames[ph];
  if (!p.trigger) fillCollision(p, sideA, phase);
  GameObject* objects[2] = {&self.gameObject(), body ? &body->gameObject() : nullptr};
  if (objects[1] == objects[0]) objects[1] = nullptr;
  for (GameObject* o : objects) {
    if (!o) continue;
    const auto& comps = o->components();
    // Walked by index with the size read anew each time, as a handler may add components and move
    // the vector's storage.
    for (size_t k = 0; k < comps.size(); ++k) {
      Component* c = comps[k].get();
      if (!listening(*c, bit) || o->destroyed()) continue;
      // Checked before each receiver: the previous handler may have dropped or destroyed either
      // collider, which ends the event for this side.
      if (!live(self) || !live(other)) return;
      world.Guard(c, what, [&] {
        if (p.trigger) {
          if (phase == Phase::Enter) c->OnTriggerEnter(other);
          else if (phase == Phase::Stay) c->OnTriggerStay(other);
          else c->OnTriggerExit(other);
        } else {
          if (phase == Phase::Enter) c->OnCollisionEnter(collision_);
          else if (phase == Phase::Stay) c->OnCollisionStay(collision_);
          else c->OnCollisionExit(collision_);
        }
      });
    }
  }
}

void ContactTracker::Dispatch(World& world) {
  dispatching_ = true;
  for (const Event& e : events_) {
    const Pair& p = e.ended ? ended_[e.index] : pairs_[e.index];
    if (e.sides(p) & 1) raiseSide(world, p, true, e.phase);
    if (e.sides(p) & 2) raiseSide(world, p, false, e.phase);
  }
  // Must be cleared first: with it set, Drop would append to droppedNow_ while finishDispatch is
  // iterating over it.
  dispatching_ = false;
  finishDispatch();
}

void ContactTracker::finishDispatch() {
  for (Collider* c : snapped_) c->link_.snapshot = nullptr;
  snapped_.clear();
  snapshotsUsed_ = 0;
  for (uint64_t id : droppedNow_) Drop(id);
  droppedNow_.clear();
}

void ContactTracker::Drop(uint64_t id) {
  if (dispatching_) {
    // Only queued while events run, because erasing would shift the pairs_ entries that event
    // indices refer to.
    droppedNow_.push_back(id);
    return;
  }
  // remove_if keeps the order of what remains, so the binary search in find still works; stale
  // hints are caught by the id check in Add.
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [id](const Pair& p) { return p.idA == id || p.idB == id; }),
               pairs_.end());
}

}  // namespace eng
