/*
 * Runs the start-up ad step from OnGUI, Update and one SDK callback. OnGUI waits until the
 * big-banner switch and the selection identifier are present in AdIDs, then calls setUpSdk. That
 * stores a callback leading to OnSdkInitializedEvent, which makes the ad requests and starts
 * leaveAfterWait, the routine that loads the next scene. Update keeps its own clock beside this
 * chain, so the start-up scene is left even when the SDK does not answer.
 */
#include "ads/NativeAdScene.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "ads/AdIDs.h"
#include "ads/MoPubAds.h"
#include "ads/MoPubManager.h"
#include "ads/UtilsZibSdk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

const eng::ClassInfo& NativeAdScene::StaticClass() {
  static const eng::ClassInfo info("NativeAdScene", {eng::Op("NextScene", &NativeAdScene::NextScene)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
bool inStartupScene() { return eng::SceneManager::GetActiveScene().buildIndex == 0; }

// Runs one step and swallows whatever it throws, so a failing ad request does not keep the later
// requests, or the routine that leaves the scene, from starting.
template <class F>
void guarded(F&& f) {
  try {
    f();
  } catch (...) {
  }
}
}  // namespace

double NativeAdScene::loadingWaitSeconds() {
  const auto& text = ZibAdSdk::AdIDs::LoadingWaitTimeOnGameStart.get();
  if (!text) return kDefaultWaitSeconds;
  // A decimal number with optional surrounding blanks and sign; no hex, no
  // locale (strtod would take "0x10" and a locale's decimal comma).
  std::string_view v = *text;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!v.empty() && blank(v.front())) v.remove_prefix(1);
  while (!v.empty() && blank(v.back())) v.remove_suffix(1);
  // from_chars accepts a leading minus but not a plus, so the plus is removed here. "+-3" has to
  // be refused by hand, because the remaining "-3" would parse.
  if (!v.empty() && v.front() == '+') {
    v.remove_prefix(1);
    if (!v.empty() && v.front() == '-') return kDefaultWaitSeconds;
  }
  double seconds = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds, std::chars_format::general);
  // The whole text must be consumed: " 2.5 " gives 2.5, while "3s" stops at the s and gives the
  // default 6. "inf" and "nan" do parse, hence the isfinite test.
  if (v.empty() || ec != std::errc() || end != v.data() + v.size() || !std::isfinite(seconds)) return kDefaultWaitSeconds;
  return seconds;
}

void NativeAdScene::OnGUI() {
  using ZibAdSdk::AdIDs;
  if (!ZibAdSdk::UtilsZibSdk::isInternetConnected() && inStartupScene()) eng::SceneManager::LoadScene(1);
  if (!inStartupScene()) return;
  if (const auto& icon = AdIDs::ShowMiniAdIconOnGameStart.get(); icon && MiniAdIcon1)
    MiniAdIcon1->SetActive(*icon == "1");
  const auto& bigBanner = AdIDs::ShowBigBannerOnGameStart.get();
  if (!bigBanner) return;
  if (*bigBanner != "1") MoPubAds::hideBigBanner();
  if (!adsAlreadyShown && !AdIDs::_interstitialOnSelectionId.get().empty()) {
    setUpSdk();
    adsAlreadyShown = true;
  }
}

void NativeAdScene::setUpSdk() {
  // The flag is static and cleared by the first set-up, so a new instance of this component, whose
  // own adsAlreadyShown starts false, does not set up the SDK again.
  if (!isPluginsLoaded) return;
  isPluginsLoaded = false;
  // The substitute SDK has no plug-ins to load for the banner, interstitial
  // and rewarded lists; initialising it is the one request.
  eng::AdSdk& sdk = eng::World::Get().ads();
  if (MopubManagerGameObj)
    if (auto* manager = MopubManagerGameObj->GetComponent<MoPubManager>()) manager->adUnitId = MoPubAds::_bannerAdUnitId();
  if (!sdk.initialized()) sdk.Initialize(MoPubAds::_bannerAdUnitId());
  eng::Ref<NativeAdScene> self(this);
  sdk.onInitialized = [self](const std::string& adUnit) {
    if (self) self->OnSdkInitializedEvent(adUnit);
  };
}

void NativeAdScene::OnSdkInitializedEvent(const std::string& /*adUnitId*/) {
  guarded([] {
    try {
      MoPubAds::initBigBanner(MoPubAds::_BigBannerAdUnitId(), MoPubAds::TopLeft);
    } catch (...) {
      MoPubAds::initBanner(MoPubAds::_bannerAdUnitId(), MoPubAds::TopLeft);
    }
  });
  guarded([] { MoPubAds::initBanner2(MoPubAds::_bannerAdUnitId2(), MoPubAds::TopRight); });
  guarded([] { MoPubAds::loadAd(MoPubAds::_interstitialOnGpEndId()); });
  guarded([] { MoPubAds::loadAd(MoPubAds::_interstitialOnExit()); });
  guarded([] { MoPubAds::loadAd(MoPubAds::_interstitialOnSelectionId()); });
  guarded([] { MoPubAds::loadRewardedVideo(MoPubAds::_VideoOnRewardId()); });
  StartCoroutine(leaveAfterWait());
}

eng::Routine NativeAdScene::leaveAfterWait() {
  co_await eng::Wait(loadingWaitSeconds());
  MoPubAds::hideBigBanner();
  // Does nothing if the fallback in OnSdkInitializedEvent has already created this banner.
  MoPubAds::initBanner(MoPubAds::_bannerAdUnitId(), MoPubAds::TopLeft);
  eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex + 1);
}

void NativeAdScene::Update() {
  if (time > kCapSeconds && inStartupScene()) {
    // Drops a leaveAfterWait still pending, so that it does not load a scene as well.
    StopAllCoroutines();
    eng::SceneManager::LoadScene(1);
    return;
  }
  time += eng::Time::unscaledDeltaTime();
}

void NativeAdScene::NextScene() { eng::SceneManager::LoadScene("NativeBannerAdScene"); }
