/*
 * Checks the close button again on every Update against the Image on the same object; an object
 * without an Image counts as having no picture, so the button is switched off.
 */
#include "ads/MiniAd_Hide.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

const eng::ClassInfo& MiniAd_Hide::StaticClass() {
  static const eng::ClassInfo info("MiniAd_Hide", {eng::Op("HideMiniAd", &MiniAd_Hide::HideMiniAd)},
                                   &eng::Component::StaticClass());
  return info;
}

void MiniAd_Hide::Update() {
  const auto* image = gameObject().GetComponent<eng::Image>();
  closebtn->SetActive(image && !image->sprite.empty());
}

void MiniAd_Hide::HideMiniAd() {
  gameObject().SetActive(false);
  MiniADPanell->SetActive(false);
}
