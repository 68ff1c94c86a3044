#pragma once
// The drop at the train's end. Each entry of an object tagged "Player": the
// runner body (looked up by its tag) gets one velocity change of 12 down the
// trigger's own down axis, whatever its mass, and "downoff" 0.4 s later
// (scaled) stops its climb mover with the climb speed back at 20. Entries
// within 0.4 s each run both steps.
#include "engine/core/Component.h"

class EndTrain : public eng::Component {
  ENG_COMPONENT(EndTrain)
 public:
  void OnTriggerEnter(eng::Collider& other) override;

  // Routine, started by name.
  eng::Routine downoff();
};
