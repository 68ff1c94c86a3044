/*
 * Stretches frames to real time by sleeping at their end while HTTP traffic is under way or pacing
 * is forced.
 */
#include "app/FramePacer.h"

#include <thread>

#include "engine/core/World.h"
#include "engine/net/HttpSystem.h"

namespace app {

bool FramePacer::transfersUnderWay(eng::World& world) {
  auto* http = world.FindSystem<eng::HttpSystem>();
  return http && http->client().active() > 0;
}

void FramePacer::BeforeFrame(eng::World& world) {
  busyAtStart_ = always_ || transfersUnderWay(world);
  if (busyAtStart_ && !pacing_) frameStart_ = Clock::now();
}

void FramePacer::AfterFrame(eng::World& world) {
  if (!busyAtStart_ && !transfersUnderWay(world)) {
    pacing_ = false;
    return;
  }
  if (!pacing_) {
    pacing_ = true;
    // A transfer first seen at the frame's end has no recorded start, so the count begins now.
    anchor_ = busyAtStart_ ? frameStart_ : Clock::now();
    slots_ = 0;
  }
  ++slots_;
  ++paced_;
  // Slot 3 at 0.02 s a frame ends 0.06 s after the anchor; a time already past means no wait.
  const auto slot = std::chrono::duration<double>(frameTime_ * static_cast<double>(slots_));
  std::this_thread::sleep_until(anchor_ + std::chrono::duration_cast<Clock::duration>(slot));
}

}  // namespace app
