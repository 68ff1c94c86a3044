/*
 * Hides the notice, then finds the level hub through the camera tag and restores the UI before
 * making any ad call; a missing camera or hub throws, so no ad is asked for in that case.
 */
#include "ads/ShowAd.h"

#include "ads/MoPubAds.h"
#include "engine/core/GameObject.h"
#include "shell/GameDialogs_qx08.h"

const eng::ClassInfo& ShowAd::StaticClass() {
  static const eng::ClassInfo info("ShowAd", {eng::Op("ShowAD", &ShowAd::ShowAD)}, &eng::Component::StaticClass());
  return info;
}

void ShowAd::ShowAD() {
  AdStatement->SetActive(false);
  eng::GameObject* camera = eng::GameObject::FindWithTag("MainCamera");
  if (!camera) throw eng::MissingReference("no object tagged MainCamera");
  auto* hub = camera->GetComponent<GameDialogs_qx08>();
  if (!hub) throw eng::MissingReference("no GameDialogs_qx08 on MainCamera");
  hub->ShowUI();
  MoPubAds::showAd(MoPubAds::_interstitialOnSelectionId());
  MoPubAds::showBanner();
}
