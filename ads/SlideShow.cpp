/*
 * Adds up frame time in OnGUI and, once it exceeds changeTime, advances currentSlide and lets
 * showOnly switch every ad off before switching the chosen one on.
 */
#include "ads/SlideShow.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

const eng::ClassInfo& SlideShow::StaticClass() {
  static const eng::ClassInfo info("SlideShow", {eng::Op("HideMiniAd", &SlideShow::HideMiniAd)},
                                   &eng::Component::StaticClass());
  return info;
}

void SlideShow::showOnly(int slide) {
  for (auto& ad : miniAd)
    if (ad) ad->SetActive(false);
  miniAd.at(static_cast<size_t>(slide))->SetActive(true);
}

void SlideShow::Start() { showOnly(currentSlide); }

void SlideShow::OnGUI() {
  if (timeSinceLastSlide > changeTime) {
    timeSinceLastSlide = 0;
    // With three ads the index runs 0, 1, 2 and back to 0; an index already past the end also
    // returns to 0.
    currentSlide = currentSlide >= static_cast<int>(miniAd.size()) - 1 ? 0 : currentSlide + 1;
    showOnly(currentSlide);
  }
  timeSinceLastSlide += eng::Time::deltaTime();
}

void SlideShow::HideMiniAd() { MiniAdPanel->SetActive(false); }
