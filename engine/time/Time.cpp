/*
 * Static access to the current world's clock, looked up again on each call, so nothing is cached
 * between worlds. The setters check their input first and leave the clock untouched when they
 * refuse it.
 */
#include "engine/time/Time.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

float Time::deltaTime() {
  const Clock& c = World::Get().clock();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return World::Get().clock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return World::Get().clock().fixedDeltaTime; }

void Time::setFixedDeltaTime(float step) {
  // NaN compares false with 0, so the range test alone would let it through.
  if (!std::isfinite(step) || step <= 0.0f) {
    Log::Write("Time: refused physics step " + std::to_string(step));
    return;
  }
  World::Get().clock().fixedDeltaTime = step;
}

double Time::time() { return World::Get().clock().time; }
double Time::realtimeSinceStartup() { return World::Get().clock().realtime; }
float Time::timeScale() { return World::Get().clock().timeScale; }

void Time::setTimeScale(float scale) {
  // Zero is accepted here, unlike for the physics step, because it stops scaled time.
  if (!std::isfinite(scale) || scale < 0.0f) {
    Log::Write("Time: refused time scale " + std::to_string(scale));
    return;
  }
  World& w = World::Get();
  // Returning early keeps repeated writes of the same scale out of the trace.
  if (w.clock().timeScale == scale) return;
  w.clock().timeScale = scale;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(scale));
  w.trace().Add("timescale", buf);
}

uint64_t Time::frameCount() { return World::Get().clock().frame; }

}  // namespace eng
