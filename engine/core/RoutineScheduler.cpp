/*
 * Runs coroutines and delayed calls for components, keeping each in a pooled entry. Start runs a
 * coroutine, a co_await reaches SetWait, which records the wait, and resume queues the entry once
 * the coroutine has yielded. RunDue and RunPhysicsWaiters take entries out, sort them by start
 * order and run those that are due, which queues the next wait or frees the entry. A stop does not
 * search the frame and physics lists: their pairs go stale when the entry's order changes, and
 * valid() skips them.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/time/Clock.h"
#include "engine/time/Deadline.h"

namespace eng {
namespace {
// The owner is null if DropOwner ran during the step; the line then starts with "?".
void logFailure(const RoutineEntry& e, const std::string& what) {
  std::string who = e.owner ? e.owner->classInfo().name() : std::string("?");
  Log::Write(who + "." + (e.name.empty() ? std::string("routine") : e.name) + ": " + what);
}

bool byOrder(const std::pair<RoutineEntry*, uint64_t>& a, const std::pair<RoutineEntry*, uint64_t>& b) {
  return a.second < b.second;
}
}  // namespace

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred) {
  RoutineEntry* e = h.promise().entry;
  if (e && e->scheduler) e->scheduler->SetWait(*e, kind, seconds, std::move(pred));
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

BlockPool& Routine::promise_type::FramePool() {
  static BlockPool pool;
  return pool;
}

// ---- entries --------------------------------------------------------------

RoutineEntry& RoutineScheduler::allocate(Component& owner, std::string_view name) {
  // Entries live behind unique_ptr, so a reference to one survives pool_ growing when a running
  // routine starts another.
  RoutineEntry* e;
  if (!free_.empty()) {
    e = free_.back();
    free_.pop_back();
  } else {
    // The pool grows by a batch, at least half its size again, so a later
    // peak of live routines seldom allocates; the lowest new slot is taken
    // first.
    const size_t first = pool_.size();
    // An empty pool grows by 32; at 96 entries, half is 48 and the pool reaches 144.
    const size_t batch = std::max(kGrowBatch, first / 2);
    for (size_t i = 0; i < batch; ++i) {
      pool_.push_back(std::make_unique<RoutineEntry>());
      RoutineEntry& fresh = *pool_.back();
      fresh.slot = static_cast<uint32_t>(pool_.size() - 1);
      fresh.name.reserve(std::max(kNameRoom, longestName_));
    }
    // The free list and a wait heap never hold more than every entry: room
    // for all of them.
    for (auto* list : {&free_, &heaps_[kScaled], &heaps_[kRealtime]})
      if (list->capacity() < pool_.size()) list->reserve(pool_.capacity());
    for (size_t i = pool_.size() - 1; i > first; --i) free_.push_back(pool_[i].get());
    e = pool_[first].get();
  }
  e->scheduler = this;
  e->owner = &owner;
  // Entries start with room for most names; one that must grow takes room
  // for the longest name so far.
  if (name.size() > longestName_) longestName_ = name.size();
  if (e->name.capacity() < name.size()) e->name.reserve(longestName_);
  e->name.assign(name);
  // Not reused, even when the entry is: a pair queued with order 7 no longer matches once its
  // entry runs as order 12.
  e->order = nextOrder_++;
  e->kind = WaitKind::None;
  e->isInvoke = false;
  e->interval = 0;
  e->cancelled = false;
  e->running = false;
  e->ownerPrev = nullptr;
  e->ownerNext = owner.routines_;
  if (owner.routines_) owner.routines_->ownerPrev = e;
  owner.routines_ = e;
  e->linked = true;
  return *e;
}

void RoutineScheduler::unlinkOwner(RoutineEntry& e) {
  // The flag is needed because a sole entry also has null neighbours; without it a second unlink
  // would overwrite the owner's list head.
  if (!e.linked) return;
  if (e.ownerPrev)
    e.ownerPrev->ownerNext = e.ownerNext;
  else
    e.owner->routines_ = e.ownerNext;
  if (e.ownerNext) e.ownerNext->ownerPrev = e.ownerPrev;
  e.ownerPrev = e.ownerNext = nullptr;
  e.linked = false;
}

void RoutineScheduler::finish(RoutineEntry& e) {
  if (e.order == 0) return;
  unlinkOwner(e);
  heapRemove(e);
  if (e.handle) {
    Routine::Handle h = e.handle;
    e.handle = {};
    h.promise().entry = nullptr;
    h.destroy();
  }
  e.pred = nullptr;
  e.owner = nullptr;
  e.order = 0;
  e.kind = WaitKind::None;
  free_.push_back(&e);
}

void RoutineScheduler::cancel(RoutineEntry& e) {
  if (e.order == 0 || e.cancelled) return;
  e.cancelled = true;
  unlinkOwner(e);
  // A running repeating call is already back in the heap for its next tick, so it is taken out
  // here, while fireInvoke frees the entry later.
  heapRemove(e);
  if (!e.running) finish(e);  // a running routine ends at its next wait
}

template <class F>
void RoutineScheduler::forOwner(const Component& owner, F f) {
  for (RoutineEntry* e = owner.routines_; e;) {
    // Read before f, which may unlink and free e, clearing its ownerNext.
    RoutineEntry* next = e->ownerNext;
    f(*e);
    e = next;
  }
}

// ---- starting and waiting -------------------------------------------------

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, std::string_view name) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  RoutineEntry& e = allocate(owner, name);
  e.handle = h;
  h.promise().entry = &e;
  // Taken before resume: a routine that ends without waiting is freed there and its order zeroed.
  // The returned id then matches nothing and Stop ignores it.
  RoutineId id{e.order, e.slot};
  resume(e);
  return id;
}

void RoutineScheduler::AddInvoke(Component& owner, std::string_view name, double delay, double interval) {
  RoutineEntry& e = allocate(owner, name);
  e.isInvoke = true;
  e.interval = interval > 0 ? interval : 0;
  e.kind = WaitKind::Scaled;
  e.origin = clock_.time;
  e.span = std::max(0.0, delay);
  e.readyFrame = clock_.frame + 1;
  enqueue(e);
}

void RoutineScheduler::SetWait(RoutineEntry& e, WaitKind kind, double seconds, std::function<bool()> pred) {
  // Just fills in the entry: resume queues it after the coroutine has suspended, once it has
  // checked for an error or a stop made during the step.
  e.kind = kind;
  e.readyFrame = clock_.frame + 1;
  e.pred = std::move(pred);
  switch (kind) {
    case WaitKind::Scaled:
      e.origin = clock_.time;
      e.span = seconds;
      break;
    case WaitKind::Realtime:
      e.origin = clock_.realtime;
      e.span = seconds;
      break;
    // With 10 steps counted, the target is 11 outside a step and 12 inside one.
    case WaitKind::NextPhysicsStep:
      // Inside a step, the step under way does not count.
      e.physicsStep = clock_.physicsSteps + (clock_.inFixedStep ? 2 : 1);
      break;
    default:
      break;
  }
}

void RoutineScheduler::enqueue(RoutineEntry& e) {
  switch (e.kind) {
    case WaitKind::Scaled:
    case WaitKind::Realtime:
      e.metAt = DeadlineMetAt(e.origin, e.span);
      heapPush(e.kind == WaitKind::Scaled ? kScaled : kRealtime, e);
      break;
    case WaitKind::NextFrame:
    case WaitKind::Until:
      frameList_.emplace_back(&e, e.order);
      break;
    case WaitKind::NextPhysicsStep:
      physicsList_.emplace_back(&e, e.order);
      break;
    default:
      break;
  }
}

void RoutineScheduler::resume(RoutineEntry& e) {
  e.kind = WaitKind::None;
  e.running = true;
  Routine::Handle h = e.handle;
  h.resume();  // errors land in the promise
  e.running = false;
  // Still readable after the routine ends, because the final suspend keeps the frame and its
  // promise until finish destroys it.
  if (auto err = h.promise().error) {
    h.promise().error = nullptr;
    try {
      std::rethrow_exception(err);
    } catch (const MissingReference& ex) {
      logFailure(e, std::string("missing reference: ") + ex.what());
    } catch (const std::exception& ex) {
      logFailure(e, std::string("error: ") + ex.what());
    } catch (...) {
      logFailure(e, "unknown error");
    }
    finish(e);
    return;
  }
  // The kind was cleared before resuming, so None here means the coroutine suspended without
  // recording a wait. Nothing would resume it again, so the entry is freed.
  if (h.done() || e.cancelled || e.kind == WaitKind::None) {
    finish(e);
    return;
  }
  enqueue(e);
}

void RoutineScheduler::fireInvoke(RoutineEntry& e) {
  Component* owner = e.owner;
  const bool repeating = e.interval > 0;
  if (repeating) {
    // Ticks keep to the grid set by the start, delay and interval. Start 0, delay 1, interval 0.5:
    // if a long frame lands at 2.7, the span steps past 1.5, 2.0 and 2.5 to 3.0, and the call
    // below runs once.
    e.span += e.interval;
    while (DeadlineMetAt(e.origin, e.span) <= clock_.time) e.span += e.interval;  // never catches up
    e.readyFrame = clock_.frame + 1;
    // Queued before the enabled check, so a tick skipped while disabled still leaves the next one
    // scheduled.
    enqueue(e);
    if (!owner->isActiveAndEnabled()) return;  // ticks only while enabled
  } else {
    unlinkOwner(e);  // spent: no longer invoking while it runs
  }
  // While this is set, cancel just marks the entry, so the name passed below stays in place even
  // if the call cancels itself.
  e.running = true;
  owner->CallOperation(e.name);
  e.running = false;
  if (!repeating || e.cancelled) finish(e);
}

// ---- passes ---------------------------------------------------------------

void RoutineScheduler::collectDue(int heap, double now) {
  std::vector<RoutineEntry*>& h = heaps_[heap];
  while (!h.empty() && h.front()->metAt <= now) {
    RoutineEntry& e = *h.front();
    // Taken out even when it will be held: left in the heap, an entry begun this frame would stay
    // at the front and the loop would not end.
    heapRemove(e);
    (e.readyFrame <= clock_.frame ? due_ : held_).emplace_back(&e, e.order);
  }
}

void RoutineScheduler::RunDue() {
  due_.clear();
  held_.clear();
  collectDue(kScaled, clock_.time);
  collectDue(kRealtime, clock_.realtime);
  waiting_.clear();
  waiting_.swap(frameList_);  // waits set during the pass land in a fresh list
  for (const Pending& p : waiting_) {
    if (!valid(p)) continue;
    if (p.first->readyFrame <= clock_.frame)
      due_.push_back(p);
    else
      frameList_.push_back(p);
  }
  // The heaps give deadline order, so start order is restored here: of orders 3 and 7 due
  // together, 3 runs first even if 7 was due earlier.
  if (due_.size() > 1) std::sort(due_.begin(), due_.end(), byOrder);
  for (const Pending& p : due_) {
    if (!valid(p)) continue;
    RoutineEntry& e = *p.first;
    if (e.kind == WaitKind::Until) {
      bool met = false;
      try {
        met = !e.pred || e.pred();
      } catch (const std::exception& ex) {
        logFailure(e, std::string("wait condition failed: ") + ex.what());
        finish(e);
        continue;
      }
      if (!met) {
        frameList_.push_back(p);
        continue;
      }
    }
    if (e.isInvoke)
      fireInvoke(e);
    else
      resume(e);
  }
  // Held entries were outside the heap during the pass, so a stop could not remove them from it;
  // valid() drops those. Their metAt is unchanged, hence heapPush and not enqueue.
  for (const Pending& p : held_)
    if (valid(p)) heapPush(p.first->kind == WaitKind::Scaled ? kScaled : kRealtime, *p.first);
  due_.clear();
  held_.clear();
}

void RoutineScheduler::RunPhysicsWaiters() {
  if (physicsList_.empty()) return;
  waiting_.clear();
  waiting_.swap(physicsList_);
  if (waiting_.size() > 1) std::sort(waiting_.begin(), waiting_.end(), byOrder);
  for (const Pending& p : waiting_) {
    if (!valid(p)) continue;
    if (clock_.physicsSteps >= p.first->physicsStep)
      resume(*p.first);
    else
      physicsList_.push_back(p);
  }
  waiting_.clear();
}

// ---- stopping -------------------------------------------------------------

void RoutineScheduler::StopAll(const Component& owner) {
  forOwner(owner, [this](RoutineEntry& e) {
    if (!e.isInvoke) cancel(e);
  });
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
  forOwner(owner, [&](RoutineEntry& e) {
    if (!e.isInvoke && e.name == name) cancel(e);
  });
}

void RoutineScheduler::Stop(RoutineId id) {
  if (id.order == 0 || id.slot >= pool_.size()) return;
  // The slot may hold a newer routine by now; a matching order proves it is the same one. Clear
  // empties the pool but does not restart the order count, so older ids stay unmatched.
  RoutineEntry& e = *pool_[id.slot];
  if (e.order == id.order && !e.isInvoke) cancel(e);
}

void RoutineScheduler::CancelInvokes(const Component& owner, std::string_view name) {
  forOwner(owner, [&](RoutineEntry& e) {
    if (e.isInvoke && (name.empty() || e.name == name)) cancel(e);
  });
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view name) const {
  for (const RoutineEntry* e = owner.routines_; e; e = e->ownerNext)
    if (e->isInvoke && (name.empty() || e->name == name)) return true;
  return false;
}

void RoutineScheduler::DropOwner(const Component& owner) {
  forOwner(owner, [this](RoutineEntry& e) {
    cancel(e);
    if (e.running) e.owner = nullptr;  // the owner may be gone before the step returns
  });
}

void RoutineScheduler::Clear() {
  for (auto& e : pool_) {
    // This writes to the owner's list head, so components with linked entries must still be alive
    // when the scheduler is cleared or destroyed.
    unlinkOwner(*e);
    if (e->handle) {
      e->handle.promise().entry = nullptr;
      e->handle.destroy();
      e->handle = {};
    }
  }
  pool_.clear();
  free_.clear();
  heaps_[kScaled].clear();
  heaps_[kRealtime].clear();
  frameList_.clear();
  physicsList_.clear();
}

// ---- deadline heaps -------------------------------------------------------

bool RoutineScheduler::earlier(const RoutineEntry* a, const RoutineEntry* b) {
  return a->metAt < b->metAt || (a->metAt == b->metAt && a->order < b->order);
}

void RoutineScheduler::heapPush(int heap, RoutineEntry& e) {
  std::vector<RoutineEntry*>& h = heaps_[heap];
  e.heap = heap;
  e.heapPos = h.size();
  h.push_back(&e);
  heapSiftUp(h, e.heapPos);
}

void RoutineScheduler::heapRemove(RoutineEntry& e) {
  if (e.heap < 0) return;
  std::vector<RoutineEntry*>& h = heaps_[e.heap];
  const size_t i = e.heapPos;
  e.heap = -1;
  RoutineEntry* last = h.back();
  h.pop_back();
  if (last == &e) return;
  h[i] = last;
  last->heapPos = i;
  // The moved entry may come from another branch, so it can belong higher or lower. With metAt 1,
  // 10, 2, 11, 12, 3, 4, removing 11 puts 4 under 10, and it must rise. At most one of the two
  // sifts moves it.
  heapSiftUp(h, i);
  heapSiftDown(h, last->heapPos);
}

void RoutineScheduler::heapSiftUp(std::vector<RoutineEntry*>& h, size_t i) {
  RoutineEntry* x = h[i];
  // Later parents shift down into the gap and x is written once at the end. heapPos follows every
  // move, since heapRemove finds entries by it.
  while (i > 0) {
    size_t parent = (i - 1) / 2;
    if (!earlier(x, h[parent])) break;
    h[i] = h[parent];
    h[i]->heapPos = i;
    i = parent;
  }
  h[i] = x;
  x->heapPos = i;
}

void RoutineScheduler::heapSiftDown(std::vector<RoutineEntry*>& h, size_t i) {
  RoutineEntry* x = h[i];
  const size_t n = h.size();
  for (;;) {
    size_t child = 2 * i + 1;
    if (child >= n) break;
    if (child + 1 < n && earlier(h[child + 1], h[child])) ++child;
    if (!earlier(h[child], x)) break;
    h[i] = h[child];
    h[i]->heapPos = i;
    i = child;
  }
  h[i] = x;
  x->heapPos = i;
}

}  // namespace eng
