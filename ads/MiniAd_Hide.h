#pragma once
// Close button of a mini ad: shown exactly while the ad's image has a
// picture; pressing it hides the ad and its panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MiniAd_Hide : public eng::Component {
  ENG_COMPONENT(MiniAd_Hide)
 public:
  eng::Ref<eng::GameObject> closebtn;
  eng::Ref<eng::GameObject> MiniADPanell;
  void Update() override;
  void HideMiniAd();
};
