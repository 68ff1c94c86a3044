/*
 * Steps a three-phase light from a repeating timer. Each step shows the lamp of the phase whose
 * flag is set, then passes the flag on, so the flags name the step to come and not the lamp now
 * lit.
 */
#include "missions/TrafficSignal.h"

#include "combat/EnemySwitches.h"

const eng::ClassInfo& TrafficSignal::StaticClass() {
  static const eng::ClassInfo info("TrafficSignal", {eng::Op("PhaseStep", &TrafficSignal::PhaseStep)},
                                   &eng::Component::StaticClass());
  return info;
}

// The timer is given the method by name, and this string matches the operation listed in
// StaticClass.
void TrafficSignal::Start() { InvokeRepeating("PhaseStep", kFirstStep, kPhase); }

void TrafficSignal::show(bool red, bool yellow, bool green) {
  SwitchObject(redLight.get(), red);
  SwitchObject(yellowLight.get(), yellow);
  SwitchObject(greenLight.get(), green);
  SwitchObject(gameOverCol.get(), !green);
}

void TrafficSignal::PhaseStep() {
  if (a) {
    show(true, false, false);
    a = false;
    b = true;
  } else if (b) {
    show(false, true, false);
    b = false;
    c = true;
  } else if (c) {
    show(false, false, true);
    c = false;
    a = true;
  }
}
