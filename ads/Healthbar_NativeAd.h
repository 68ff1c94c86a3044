#pragma once
// Progress ring of an ad panel: empty when the scene starts, full after
// `time` seconds of game time. Healthbar_NativeAd_AG is the same ring.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "engine/ui/Image.h"

class Healthbar_NativeAd : public eng::Component {
  ENG_COMPONENT(Healthbar_NativeAd)
 public:
  eng::Ref<eng::Image> circularSilder;
  float time = 5;
  void Start() override;
  void Update() override;
};

class Healthbar_NativeAd_AG : public Healthbar_NativeAd {
  ENG_COMPONENT(Healthbar_NativeAd_AG)
};
