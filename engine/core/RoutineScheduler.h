#pragma once
// Runs the world's delayed routines and named delayed calls.
//
// Rules and timing:
// - A routine or call waits on one thing at a time. Timed waits (scaled and
//   real time, delayed and repeating calls) sit in two heaps in deadline
//   order; next-frame and condition waits in a frame list; next-step waits
//   in a physics list. A frame's pass costs what is due (and the conditions
//   it checks), not what is pending.
// - The routine pass (RunDue, step 5 of the frame) resumes everything due in
//   start order, whatever it waited on; a condition is checked at its turn in
//   that order. Nothing resumes in the frame its wait began, and a wait set
//   during the pass waits for a later frame.
// - Deadlines follow engine/time/Deadline.h. A repeating call's ticks are
//   counted from its start; a long frame gives one tick, never a catch-up.
// - NextPhysicsStep resumes after the next physics step to begin: awaited
//   inside a step's callbacks, that is the following step.
// - Stopping a routine that is running takes effect at its next wait.
// - Entries are pooled and indexed by owner: stop, cancel and drop walk only
//   the owner's entries.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {

struct Clock;
class RoutineScheduler;

struct RoutineEntry {
  RoutineScheduler* scheduler = nullptr;
  Routine::Handle handle;  // null for a named call
  Component* owner = nullptr;
  std::string name;
  uint64_t order = 0;  // start order; 0 while the entry is free
  uint32_t slot = 0;   // place in the pool
  WaitKind kind = WaitKind::None;
  double origin = 0;  // clock reading a timed wait counts from
  double span = 0;    // seconds from origin to the deadline
  double metAt = 0;   // clock reading from which it is due
  uint64_t readyFrame = 0;
  uint64_t physicsStep = 0;  // resumes once this many steps have run
  std::function<bool()> pred;
  bool isInvoke = false;
  double interval = 0;  // > 0 for a repeating call
  bool cancelled = false;
  bool running = false;
  // Bookkeeping: the heap it sits in (-1 none) and the owner's list.
  int heap = -1;
  size_t heapPos = 0;
  RoutineEntry* ownerPrev = nullptr;
  RoutineEntry* ownerNext = nullptr;
  bool linked = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineId Start(Component& owner, Routine routine, std::string_view name);
  // interval > 0 repeats; otherwise the call fires once.
  void AddInvoke(Component& owner, std::string_view name, double delay, double interval);

  void StopAll(const Component& owner);
  void Stop(const Component& owner, std::string_view name);
  void Stop(RoutineId id);
  // Empty name: every named call of the owner.
  void CancelInvokes(const Component& owner, std::string_view name);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  // Routines and named calls of a destroyed component.
  void DropOwner(const Component& owner);

  // Step 5 of the frame.
  void RunDue();
  // After each physics step.
  void RunPhysicsWaiters();
  // Routines and calls still pending.
  size_t pending() const { return pool_.size() - free_.size(); }
  void Clear();

  // Records the wait a running routine reached; it is queued when it yields.
  void SetWait(RoutineEntry& e, WaitKind kind, double seconds, std::function<bool()> pred);

 private:
  using Pending = std::pair<RoutineEntry*, uint64_t>;  // entry and its order when queued
  enum Heap { kScaled = 0, kRealtime = 1 };

  RoutineEntry& allocate(Component& owner, std::string_view name);
  void enqueue(RoutineEntry& e);
  void resume(RoutineEntry& e);
  void fireInvoke(RoutineEntry& e);
  void cancel(RoutineEntry& e);
  void finish(RoutineEntry& e);
  void unlinkOwner(RoutineEntry& e);
  void collectDue(int heap, double now);
  static bool valid(const Pending& p) { return p.first->order == p.second && !p.first->cancelled; }
  template <class F>
  void forOwner(const Component& owner, F f);

  // Indexed min-heap on (metAt, order).
  static bool earlier(const RoutineEntry* a, const RoutineEntry* b);
  void heapPush(int heap, RoutineEntry& e);
  void heapRemove(RoutineEntry& e);
  void heapSiftUp(std::vector<RoutineEntry*>& h, size_t i);
  void heapSiftDown(std::vector<RoutineEntry*>& h, size_t i);

  const Clock& clock_;
  std::vector<std::unique_ptr<RoutineEntry>> pool_;
  std::vector<RoutineEntry*> free_;
  std::vector<RoutineEntry*> heaps_[2];
  std::vector<Pending> frameList_;
  std::vector<Pending> physicsList_;
  // Scratch of the passes, kept for their capacity.
  std::vector<Pending> due_;
  std::vector<Pending> held_;
  std::vector<Pending> waiting_;
  uint64_t nextOrder_ = 1;
  static constexpr size_t kNameRoom = 64;  // an entry's name buffer to start with
  static constexpr size_t kGrowBatch = 32;  // entries the pool grows by at least
  size_t longestName_ = 0;  // of any routine or named call so far
};

}  // namespace eng
