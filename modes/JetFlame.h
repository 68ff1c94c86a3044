#pragma once
// The jet flame flicker shared by SmokeJet and JetSmoke: six exhaust objects,
// three a side, shown one pair at a time in an endless cycle.
// - Start begins "Delay1". Each step waits `Timee` scaled seconds (read when
//   the step begins), then shows only its pair and begins the next step:
//   "Delay1" L1 and R2, "Delay2" L2 and R3, "Delay3" L3 and R1, then
//   "Delay1" again. Until the first step ends the objects keep the scene's
//   state.
// - The cycle ends with the component's object (routines do not run on an
//   inactive object); nothing restarts it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class JetFlame : public eng::Component {
  ENG_COMPONENT(JetFlame)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> L1, L2, L3, R1, R2, R3;
  // Seconds each lit pair stays.
  float Timee = 0.1f;

  void Start() override;

  // Routines, started by name.
  eng::Routine Delay1();
  eng::Routine Delay2();
  eng::Routine Delay3();

 protected:
  JetFlame() = default;

 private:
  // Waits `Timee`, lights pair `pair` (0..2) and begins `next`.
  eng::Routine step(int pair, const char* next);
};
