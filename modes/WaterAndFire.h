#pragma once
// A water or fire volume of the run: a trigger named "WaterCollider" or
// "Fire". The entry of the runner body (tagged "Player") ends the run at once,
// with no revive offer: the in-run panel and the body vanish, the score
// stops, and 1.5 s later (scaled) the failed dialog opens, a beaten high
// score is saved (its badge shown, its text left alone) and the heading goes
// back to 0. The run's coins are not banked, the controller is not stopped
// and the stumble and death flags are left alone. Any other name does nothing.
#include "engine/core/Component.h"

class WaterAndFire : public eng::Component {
  ENG_COMPONENT(WaterAndFire)
 public:
  void OnTriggerEnter(eng::Collider& other) override;

  // Routine, started by name.
  eng::Routine delay1();
};
