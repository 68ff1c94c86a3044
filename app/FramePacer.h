#pragma once
// Keeps game time in step with real time while the network is busy, so an
// HTTP reply arrives at the game time it would on a phone.
//
// - A frame is paced when an HTTP transfer was under way at its start or at
//   its end: the runner waits until the frame's real-time slot has passed.
// - Slots are counted from the first paced frame of a busy stretch, so
//   sleeping late does not add up; a frame that took longer than its slot is
//   followed by unpaced frames until game time has caught up.
// - Frames with no transfer under way are not paced: offline runs go as fast
//   as the machine allows, and a new busy stretch starts its count afresh.
// - PaceAlways paces every frame, as on a phone (the tour a person watches).
#include <chrono>
#include <cstdint>

namespace eng {
class World;
}

namespace app {

class FramePacer {
 public:
  explicit FramePacer(float frameTime) : frameTime_(frameTime) {}

  // Around each frame of the world.
  void BeforeFrame(eng::World& world);
  void AfterFrame(eng::World& world);
  // Every frame from now on is paced, transfer or not.
  void PaceAlways() { always_ = true; }

  // Frames paced so far.
  uint64_t pacedFrames() const { return paced_; }

 private:
  using Clock = std::chrono::steady_clock;
  static bool transfersUnderWay(eng::World& world);

  float frameTime_;
  bool always_ = false;
  bool busyAtStart_ = false;
  bool pacing_ = false;
  Clock::time_point frameStart_;
  Clock::time_point anchor_;
  uint64_t slots_ = 0;
  uint64_t paced_ = 0;
};

}  // namespace app
