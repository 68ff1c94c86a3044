#pragma once
// The stunt camera trigger of a driving level. Any collider entering starts
// "displayfirstcam": `stuntcam`'s object on; the SmoothFollow of the object
// tagged "MainCamera" aimed at `stuntcam` from 9.51 behind and 2.87 up; the
// time scale 0.1 (the physics step untouched); the camera controller off and
// the SmoothFollow on. 2 s (scaled) later: time scale 1, the controller on,
// the SmoothFollow off, and the trigger's own object off, which ends any
// further runs that entries meanwhile started.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class StuntsColiderr : public eng::Component {
  ENG_COMPONENT(StuntsColiderr)
 public:
  // Scene-editor field.
  eng::Ref<eng::Transform> stuntcam;

  void OnTriggerEnter(eng::Collider& other) override;

  // Routine, started by name.
  eng::Routine displayfirstcam();
};
