#pragma once
// The progress ring: fills once over `time` seconds of scaled time from its
// start and stays full.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class Healthbar : public eng::Component {
  ENG_COMPONENT(Healthbar)
 public:
  eng::Ref<eng::Image> circularSilder;
  float time = 1.0f;  // seconds for a full ring

  void Start() override;
  void Update() override;
};
