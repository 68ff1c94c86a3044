#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"

namespace eng {
namespace {
constexpr double kTimeEpsilon = 1e-9;

void logFailure(const RoutineEntry& e, const char* what) {
  std::string who = e.owner ? e.owner->classInfo().name() : std::string("?");
  Log::Write(who + "." + (e.name.empty() ? std::string("routine") : e.name) + ": " + what);
}
}  // namespace

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred) {
  RoutineEntry* e = h.promise().entry;
  if (!e) return;
  World::Get().routines().SetWait(*e, kind, seconds, std::move(pred));
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::SetWait(RoutineEntry& e, WaitKind kind, double seconds, std::function<bool()> pred) {
  e.kind = kind;
  e.readyFrame = clock_.frame + 1;
  e.pred = std::move(pred);
  switch (kind) {
    case WaitKind::Scaled:
      e.deadline = clock_.time + seconds;
      break;
    case WaitKind::Realtime:
      e.deadline = clock_.realtime + seconds;
      break;
    case WaitKind::NextPhysicsStep:
      e.physicsStep = clock_.physicsSteps;
      break;
    default:
      break;
  }
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  auto entry = std::make_unique<RoutineEntry>();
  RoutineEntry& e = *entry;
  e.handle = h;
  e.owner = &owner;
  e.name = std::move(name);
  e.order = nextOrder_++;
  h.promise().entry = &e;
  entries_.push_back(std::move(entry));
  resume(e);
  return {e.order};
}

void RoutineScheduler::AddInvoke(Component& owner, std::string_view name, double delay, double interval) {
  auto entry = std::make_unique<RoutineEntry>();
  entry->owner = &owner;
  entry->name = std::string(name);
  entry->order = nextOrder_++;
  entry->isInvoke = true;
  entry->interval = interval;
  entry->kind = WaitKind::Scaled;
  entry->deadline = clock_.time + std::max(0.0, delay);
  entry->readyFrame = clock_.frame + 1;
  entries_.push_back(std::move(entry));
}

void RoutineScheduler::finish(RoutineEntry& e) {
  if (e.handle) {
    e.handle.destroy();
    e.handle = {};
  }
  e.finished = true;
  e.pred = nullptr;
  needsCompact_ = true;
}

void RoutineScheduler::cancel(RoutineEntry& e) {
  if (e.finished) return;
  e.cancelled = true;
  if (!e.running) finish(e);  // a running routine ends at its next wait
}

void RoutineScheduler::resume(RoutineEntry& e) {
  e.kind = WaitKind::None;
  e.running = true;
  ++depth_;
  Routine::Handle h = e.handle;
  try {
    h.resume();
  } catch (...) {
    // resume() itself does not throw; errors land in the promise.
  }
  --depth_;
  e.running = false;
  if (auto err = h.promise().error) {
    h.promise().error = nullptr;
    try {
      std::rethrow_exception(err);
    } catch (const MissingReference& ex) {
      logFailure(e, (std::string("missing reference: ") + ex.what()).c_str());
    } catch (const std::exception& ex) {
      logFailure(e, (std::string("error: ") + ex.what()).c_str());
    } catch (...) {
      logFailure(e, "unknown error");
    }
    finish(e);
    return;
  }
  if (h.done() || e.cancelled || e.kind == WaitKind::None) finish(e);
}

void RoutineScheduler::fireInvoke(RoutineEntry& e) {
  Component* owner = e.owner;
  bool repeating = e.interval >= 0;
  if (repeating) {
    double step = e.interval > 0 ? e.interval : 0.0;
    e.deadline += step;
    while (step > 0 && e.deadline <= clock_.time + kTimeEpsilon) e.deadline += step;  // never catches up
    e.readyFrame = clock_.frame + 1;
    if (!owner->isActiveAndEnabled()) return;  // ticks only while enabled
  } else {
    finish(e);
  }
  e.running = true;
  owner->CallOperation(e.name);
  e.running = false;
  if (e.cancelled && !e.finished) finish(e);
}

void RoutineScheduler::RunDue() {
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.finished || e.running || e.kind == WaitKind::NextPhysicsStep) continue;
    if (clock_.frame < e.readyFrame) continue;
    bool due = false;
    switch (e.kind) {
      case WaitKind::Scaled:
        due = clock_.time + kTimeEpsilon >= e.deadline;
        break;
      case WaitKind::Realtime:
        due = clock_.realtime + kTimeEpsilon >= e.deadline;
        break;
      case WaitKind::NextFrame:
        due = true;
        break;
      case WaitKind::Until:
        try {
          due = !e.pred || e.pred();
        } catch (const std::exception& ex) {
          logFailure(e, (std::string("wait condition failed: ") + ex.what()).c_str());
          finish(e);
          continue;
        }
        break;
      default:
        break;
    }
    if (!due) continue;
    if (e.isInvoke)
      fireInvoke(e);
    else
      resume(e);
  }
  if (depth_ == 0 && needsCompact_) compact();
}

void RoutineScheduler::RunPhysicsWaiters() {
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.finished || e.running || e.kind != WaitKind::NextPhysicsStep) continue;
    if (clock_.physicsSteps > e.physicsStep) resume(e);
  }
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner && !e->isInvoke) cancel(*e);
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
  for (auto& e : entries_)
    if (e->owner == &owner && !e->isInvoke && e->name == name) cancel(*e);
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->order == id.order && !e->isInvoke) cancel(*e);
}

void RoutineScheduler::CancelInvokes(const Component& owner, std::string_view name) {
  for (auto& e : entries_)
    if (e->owner == &owner && e->isInvoke && (name.empty() || e->name == name)) cancel(*e);
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view name) const {
  for (const auto& e : entries_)
    if (e->owner == &owner && e->isInvoke && !e->finished && (name.empty() || e->name == name)) return true;
  return false;
}

void RoutineScheduler::DropOwner(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner) cancel(*e);
}

size_t RoutineScheduler::pending() const {
  size_t n = 0;
  for (const auto& e : entries_)
    if (!e->finished) ++n;
  return n;
}

void RoutineScheduler::compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->finished; }),
                 entries_.end());
  needsCompact_ = false;
}

void RoutineScheduler::Clear() {
  for (auto& e : entries_)
    if (e->handle) {
      e->handle.destroy();
      e->handle = {};
    }
  entries_.clear();
}

}  // namespace eng
