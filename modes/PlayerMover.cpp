/*
 * Drives its object forward each frame at a speed that two routines raise in turn: each waits,
 * adds its step and starts the other by name, so one of them is pending at a time.
 */
#include "modes/PlayerMover.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace {
constexpr double kGrowthPeriod = 30.0;
constexpr float kGrowthStep = 2.0f;
}  // namespace

const eng::ClassInfo& PlayerMover::StaticClass() {
  // Start and the routines pass these names as strings, so a rename must be made in both places.
  static const eng::ClassInfo info("PlayerMover",
                                   {
                                       eng::Op("firststIncreament", &PlayerMover::firststIncreament),
                                       eng::Op("secondIncreament", &PlayerMover::secondIncreament),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

void PlayerMover::Start() { StartCoroutine("firststIncreament"); }

void PlayerMover::Update() { transform().Translate({0.0f, 0.0f, speed * eng::Time::deltaTime()}); }

eng::Routine PlayerMover::firststIncreament() {
  co_await eng::Wait(kGrowthPeriod);
  // The step follows the wait: an authored speed of 10 holds for 30 s, then becomes 12, and 14 at
  // 60 s.
  speed += kGrowthStep;
  StartCoroutine("secondIncreament");
}

eng::Routine PlayerMover::secondIncreament() {
  co_await eng::Wait(kGrowthPeriod);
  speed += kGrowthStep;
  StartCoroutine("firststIncreament");
}
