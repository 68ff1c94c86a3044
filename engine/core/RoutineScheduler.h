#pragma once
// Runs the world's delayed routines and named delayed calls, in start order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {

struct Clock;

struct RoutineEntry {
  Routine::Handle handle;  // null for a named call
  Component* owner = nullptr;
  std::string name;
  uint64_t order = 0;
  WaitKind kind = WaitKind::None;
  double deadline = 0;
  uint64_t readyFrame = 0;
  uint64_t physicsStep = 0;
  std::function<bool()> pred;
  bool isInvoke = false;
  double interval = -1;  // >= 0 for a repeating call
  bool cancelled = false;
  bool running = false;
  bool finished = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineId Start(Component& owner, Routine routine, std::string name);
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
  size_t pending() const;
  void Clear();

  void SetWait(RoutineEntry& e, WaitKind kind, double seconds, std::function<bool()> pred);

 private:
  void resume(RoutineEntry& e);
  void fireInvoke(RoutineEntry& e);
  void cancel(RoutineEntry& e);
  void finish(RoutineEntry& e);
  void compact();

  const Clock& clock_;
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  uint64_t nextOrder_ = 1;
  int depth_ = 0;
  bool needsCompact_ = false;
};

}  // namespace eng
