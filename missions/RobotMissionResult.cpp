/*
 * Routes a mission's outcome by the active scene's build index, either to the rate-us panel or to
 * the dialog hub, with the ads requested first if wanted.
 */
#include "missions/RobotMissionResult.h"

#include "ads/MoPubAds.h"
#include "ads/Rateus.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/scene/SceneManager.h"
#include "missions/RateUsEnd.h"
#include "shell/GameDialogs_qx08.h"

void ShowBannerAndEndInterstitial() {
  MoPubAds::showBanner();
  MoPubAds::showAd(MoPubAds::_interstitialOnGpEndId());
}

void RobotMissionResult(eng::GameObject* mainCam, eng::GameObject* rateus, bool success, bool ads) {
  const int index = eng::SceneManager::GetActiveScene().buildIndex;
  // Tested before the ads, so index 2 or 11 requests none even when `ads` is true.
  if (index < 3 || index > 10) return;
  if (ads) ShowBannerAndEndInterstitial();
  if (index == 4) {
    // Stored before the panel is required, so the outcome is kept even when a missing panel
    // throws.
    Rateus::missionSuccess = success;
    ShowRateUsEnd(eng::Require(rateus, "no rate-us panel"));
    return;
  }
  auto& hub = eng::Require(eng::Require(mainCam, "no main camera").GetComponent<GameDialogs_qx08>(), "no dialog hub");
  if (success)
    hub.Dia_Success();
  else
    hub.Dia_Failed();
}
