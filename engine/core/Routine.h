#pragma once
// Delayed routines: C++20 coroutines owned by a component.
//
//   eng::Routine Blink() { co_await eng::Wait(1.0f); panel->SetActive(false); }
//   StartCoroutine(Blink());
//
// Starting a routine runs it at once up to its first wait. Waits resume in the
// routine pass of a later frame (step 5 of the frame), in the order the
// routines were started; no wait completes in the frame it began.
// - Wait(s): scaled game time; stands still while the time scale is 0; fires
//   once, on the first frame whose game time reaches the deadline within
//   float precision (engine/time/Deadline.h): at 0.02 s frames, Wait(1) ends
//   on the 50th frame.
// - WaitRealtime(s): unscaled real time, same rule.
// - NextFrame(): the next frame's routine pass.
// - NextPhysicsStep(): right after the next physics step's contact callbacks;
//   awaited inside a physics step, after the step that follows it.
// - Until(pred): the first routine pass (from the next frame on) where pred is true.
// A routine keeps running while its component is disabled and is dropped, with
// its remaining steps, when the component's object is switched off or destroyed.
// Routine frames come from a pool of their own (engine/core/BlockPool.h).
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/BlockPool.h"

namespace eng {

struct RoutineEntry;

class Routine {
 public:
  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::exception_ptr error;
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    static void* operator new(std::size_t size) { return FramePool().Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FramePool().Give(frame, size); }
    static BlockPool& FramePool();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }

 private:
  Handle h_;
};

enum class WaitKind { None, Scaled, Realtime, NextFrame, NextPhysicsStep, Until };

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred);
}

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SetWait(h, kind, seconds, std::move(pred)); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(double seconds) { return {WaitKind::Scaled, seconds, {}}; }
inline WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::Realtime, seconds, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitAwaiter NextPhysicsStep() { return {WaitKind::NextPhysicsStep, 0, {}}; }
inline WaitAwaiter Until(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }
// Waits for an asynchronous request (anything with done()).
template <class Request>
WaitAwaiter WaitRequest(Request request) {
  return Until([request] { return !request || request->done(); });
}

}  // namespace eng
