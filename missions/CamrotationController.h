#pragma once
// Searchlight sweep, driving the CamRotater on its own object. When it
// starts, its routine waits one frame and sets the rotater's Speed to
// -`speed`; then forever: wait `time`, Speed = +`speed`; wait `time`,
// Speed = -`speed`. Waits are scaled game time, so the sweep stands still
// at time scale 0. Switching its object off ends the sweep for good; Speed
// keeps its last value. Without a CamRotater it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class CamrotationController : public eng::Component {
  ENG_COMPONENT(CamrotationController)
 public:
  // Scene-editor fields.
  float time = 0.0f;
  float speed = 0.0f;

  void Start() override;

 private:
  eng::Routine sweep();
};
