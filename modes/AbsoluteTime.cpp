#include "modes/AbsoluteTime.h"

#include "engine/time/Time.h"

ENG_NO_OPERATIONS(AbsoluteTime, eng::Component)

void AbsoluteTime::Update() {
  eng::Time::setTimeScale(TimeScale);
  eng::Time::setFixedDeltaTime(TimeScale * 0.02f);
}
