#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

bool gone(const Collider& c) { return c.destroyed() || c.gameObject().destroyed(); }

constexpr uint32_t kContactBits = kCbTrigger | kCbCollision;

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

// Callback bits live receivers on the collider's side hear.
uint32_t sideHears(const Collider& c, const Rigidbody* body) {
  const GameObject& own = c.gameObject();
  uint32_t bits = heardOn(own);
  if (body && &body->gameObject() != &own) bits |= heardOn(body->gameObject());
  return bits;
}

constexpr const char* kTriggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
constexpr const char* kCollisionNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};

}  // namespace

ContactTracker::ContactTracker() = default;
ContactTracker::~ContactTracker() = default;

void ContactTracker::BeginStep() {
  finishDispatch();  // a step collected but never dispatched leaves nothing behind
  ++step_;
  found_.clear();
  contacts_.clear();
}

bool ContactTracker::Add(Collider& c0, Rigidbody* body0, const Vector3& velocity0, Collider& c1, Rigidbody* body1,
                         const Vector3& velocity1, bool trigger) {
  const bool swap = c0.id() > c1.id();
  Pair& p = found_.emplace_back();
  p.a = swap ? &c1 : &c0;
  p.b = swap ? &c0 : &c1;
  p.idA = p.a->id();
  p.idB = p.b->id();
  p.bodyA = swap ? body1 : body0;
  p.bodyB = swap ? body0 : body1;
  p.velocityA = swap ? velocity1 : velocity0;
  p.velocityB = swap ? velocity0 : velocity1;
  p.trigger = trigger;
  p.swapped = swap;
  p.contactBegin = static_cast<uint32_t>(contacts_.size());
  listen(p);
  return !trigger && p.listen != 0;
}

void ContactTracker::AddContact(const Vector3& point, const Vector3& normalTowardsC0, float separation) {
  Pair& p = found_.back();
  contacts_.push_back({point, p.swapped ? normalTowardsC0 * -1.0f : normalTowardsC0, separation, p.a, p.b});
  ++p.contactCount;
}

// Receivers are looked up once per collider and step.
uint32_t ContactTracker::hearing(Collider& c, const Rigidbody* body) const {
  PhysicsLink& link = c.link_;
  if (link.heardStep != step_) {
    link.heardStep = step_;
    link.heard = static_cast<uint8_t>(sideHears(c, body));
  }
  return link.heard;
}

void ContactTracker::listen(Pair& p) {
  const uint32_t bit = p.trigger ? kCbTrigger : kCbCollision;
  p.listen = static_cast<uint8_t>((hearing(*p.a, p.bodyA) & bit ? 1 : 0) | (hearing(*p.b, p.bodyB) & bit ? 2 : 0));
}

int ContactTracker::find(const Pair& key) const {
  const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, Less);
  return it != pairs_.end() && Same(*it, key) ? static_cast<int>(it - pairs_.begin()) : -1;
}

void ContactTracker::EndStep(const Bodies& bodies) {
  events_.clear();
  ended_.clear();
  entering_.clear();
  foundAt_.assign(found_.size(), -1);
  size_t matched = 0;
  for (size_t i = 0; i < found_.size(); ++i) {
    const Pair& f = found_[i];
    int at = -1;
    if (i < hint_.size()) {
      const int h = hint_[i];
      if (h >= 0 && h < static_cast<int>(pairs_.size()) && Same(pairs_[static_cast<size_t>(h)], f)) at = h;
    }
    if (at < 0) at = find(f);
    if (at < 0) {
      entering_.push_back(static_cast<int>(i));
      continue;
    }
    Pair& p = pairs_[static_cast<size_t>(at)];
    if (p.seen == step_) continue;  // reported twice
    // Same colliders and kind: only what a step changes is taken.
    p.bodyA = f.bodyA;
    p.bodyB = f.bodyB;
    p.velocityA = f.velocityA;
    p.velocityB = f.velocityB;
    p.contactBegin = f.contactBegin;
    p.contactCount = f.contactCount;
    p.listen = f.listen;
    p.swapped = f.swapped;
    p.seen = step_;
    foundAt_[i] = at;
    ++matched;
  }
  if (entering_.empty() && matched == pairs_.size()) {
    // Nothing began or ended: the pair order and the hints stand.
    for (size_t i = 0; i < pairs_.size(); ++i)
      if (pairs_[i].listen) events_.push_back({Phase::Stay, false, static_cast<uint32_t>(i)});
    hint_.swap(foundAt_);
  } else {
    merge(bodies);
  }
  for (const Event& e : events_) {
    Pair& p = e.ended ? ended_[e.index] : pairs_[e.index];
    if (p.listen & 1) snapshotOther(p, true);
    if (p.listen & 2) snapshotOther(p, false);
  }
}

// Walks the previous pairs and the entering ones together in pair order.
void ContactTracker::merge(const Bodies& bodies) {
  std::sort(entering_.begin(), entering_.end(), [this](int x, int y) {
    return Less(found_[static_cast<size_t>(x)], found_[static_cast<size_t>(y)]);
  });
  entering_.erase(std::unique(entering_.begin(), entering_.end(),
                              [this](int x, int y) {
                                return Same(found_[static_cast<size_t>(x)], found_[static_cast<size_t>(y)]);
                              }),
                  entering_.end());
  merged_.clear();
  movedTo_.assign(pairs_.size(), -1);
  size_t i = 0, k = 0;
  while (i < pairs_.size() || k < entering_.size()) {
    const bool old = k == entering_.size() ||
                     (i < pairs_.size() && Less(pairs_[i], found_[static_cast<size_t>(entering_[k])]));
    const uint32_t at = static_cast<uint32_t>(merged_.size());
    if (old) {
      Pair& p = pairs_[i];
      if (p.seen == step_) {
        movedTo_[i] = static_cast<int>(at);
        merged_.push_back(p);
        if (p.listen) events_.push_back({Phase::Stay, false, at});
      } else if (!gone(*p.a) && !gone(*p.b)) {
        p.bodyA = bodies.BodyOf(*p.a);
        p.bodyB = bodies.BodyOf(*p.b);
        p.contactCount = 0;
        listen(p);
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
      foundAt_[static_cast<size_t>(f)] = -2 - static_cast<int>(at);  // new: told apart from old indices
      if (p.listen) events_.push_back({Phase::Enter, false, at});
    }
  }
  for (int& at : foundAt_) at = at >= 0 ? movedTo_[static_cast<size_t>(at)] : (at == -1 ? -1 : -2 - at);
  pairs_.swap(merged_);
  hint_.swap(foundAt_);
}

const ObjectSnapshot* ContactTracker::snapshot(const GameObject& o) {
  if (snapshotsUsed_ == snapshots_.size()) snapshots_.push_back(std::make_unique<ObjectSnapshot>());
  ObjectSnapshot* s = snapshots_[snapshotsUsed_++].get();
  s->Take(o);
  return s;
}

// What the side `sideA` (or b) will read about the other side.
void ContactTracker::snapshotOther(Pair& p, bool sideA) {
  Collider& other = sideA ? *p.b : *p.a;
  const Rigidbody* body = sideA ? p.bodyB : p.bodyA;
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
  return droppedNow_.empty() || std::find(droppedNow_.begin(), droppedNow_.end(), c.id()) == droppedNow_.end();
}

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
  const uint32_t bit = p.trigger ? kCbTrigger : kCbCollision;
  const int ph = static_cast<int>(phase);
  const char* what = p.trigger ? kTriggerNames[ph] : kCollisionNames[ph];
  if (!p.trigger) fillCollision(p, sideA, phase);
  GameObject* objects[2] = {&self.gameObject(), body ? &body->gameObject() : nullptr};
  if (objects[1] == objects[0]) objects[1] = nullptr;
  for (GameObject* o : objects) {
    if (!o) continue;
    const auto& comps = o->components();
    for (size_t k = 0; k < comps.size(); ++k) {
      Component* c = comps[k].get();
      if (!listening(*c, bit) || o->destroyed()) continue;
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
    if (p.listen & 1) raiseSide(world, p, true, e.phase);
    if (p.listen & 2) raiseSide(world, p, false, e.phase);
  }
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
    droppedNow_.push_back(id);
    return;
  }
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [id](const Pair& p) { return p.idA == id || p.idB == id; }),
               pairs_.end());
}

}  // namespace eng
