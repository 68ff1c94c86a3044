#pragma once
// A looping fill ring (a loading spinner). It restores the time scale when it
// starts, so a menu entered with time frozen runs again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class SpinnerScript : public eng::Component {
  ENG_COMPONENT(SpinnerScript)
 public:
  eng::Ref<eng::Image> circularSilder;
  float time = 1.0f;  // seconds for one full fill

  void Start() override;
  void Update() override;
};
