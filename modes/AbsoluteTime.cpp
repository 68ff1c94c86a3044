/*
 * Keeps slow motion in force by rewriting the global time settings each frame.
 */
#include "modes/AbsoluteTime.h"

#include "engine/time/Time.h"

ENG_NO_OPERATIONS(AbsoluteTime, eng::Component)

namespace {
constexpr float kStep = 0.02f;
}  // namespace

void AbsoluteTime::Update() {
  if (eng::Time::timeScale() == 0.0f) return;
  eng::Time::setTimeScale(TimeScale);
  // With the default 0.09 the step is 0.0018 scaled seconds, still 0.02 s of real time.
  eng::Time::setFixedDeltaTime(eng::Time::timeScale() * kStep);
}

void AbsoluteTime::OnDisable() {
  eng::Time::setFixedDeltaTime(kStep);
  if (eng::Time::timeScale() != 0.0f) eng::Time::setTimeScale(1.0f);
}

void AbsoluteTime::doSlowMotions() {}
