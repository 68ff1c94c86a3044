#pragma once
// Rotates a set of mini ads, one visible at a time; the timer advances once
// per GUI pass.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SlideShow : public eng::Component {
  ENG_COMPONENT(SlideShow)
 public:
  std::vector<eng::Ref<eng::GameObject>> miniAd = std::vector<eng::Ref<eng::GameObject>>(5);
  float changeTime = 8;
  int currentSlide = 0;
  float timeSinceLastSlide = 0;
  eng::Ref<eng::GameObject> MiniAdPanel;

  void Start() override;
  void OnGUI() override;
  void HideMiniAd();

 private:
  void showOnly(int slide);
};
