/*
 * Turns the game's ad requests into calls on the world's AdSdk object. Every operation passes
 * through touch(), directly or by way of an identifier getter, so the identifiers are in place
 * before the SDK is asked for anything. The init methods create the banners, each behind its own
 * flag, and the show and hide methods then address them by identifier. Interstitials and rewarded
 * videos have no such flag: each load call sends a request.
 */
#include "ads/MoPubAds.h"

#include "ads/AdIDs.h"
#include "engine/adsdk/AdSdk.h"
#include "engine/core/World.h"

namespace {
eng::AdSdk& sdk() { return eng::World::Get().ads(); }
constexpr int kBannerWidth = 320, kBannerHeight = 50;
constexpr int kBigBannerWidth = 300, kBigBannerHeight = 250;
constexpr double kUnknownLocation = 99999;
}  // namespace

void MoPubAds::touch() {
  // Only the first call copies, so whatever AdIDs holds at that moment, empty text included, is
  // what the getters return from then on.
  if (touched_) return;
  touched_ = true;
  using ZibAdSdk::AdIDs;
  Ids& ids = ids_.ref();
  ids.banner = AdIDs::_bannerAdUnitId;
  ids.banner2 = AdIDs::_bannerAdUnit2Id;
  ids.bigBanner = AdIDs::_BigBannerAdUnitId;
  ids.onSelection = AdIDs::_interstitialOnSelectionId;
  ids.onGpEnd = AdIDs::_interstitialOnGpEndId;
  ids.onExit = AdIDs::_interstitialOnExit;
  ids.videoOnReward = AdIDs::_VideoOnRewardId;
}

// The comma runs touch() first and then yields the stored string, so a getter works even as the
// first use of the class.
const std::string& MoPubAds::_bannerAdUnitId() { return touch(), ids_.get().banner; }
const std::string& MoPubAds::_bannerAdUnitId2() { return touch(), ids_.get().banner2; }
const std::string& MoPubAds::_BigBannerAdUnitId() { return touch(), ids_.get().bigBanner; }
const std::string& MoPubAds::_interstitialOnSelectionId() { return touch(), ids_.get().onSelection; }
const std::string& MoPubAds::_interstitialOnGpEndId() { return touch(), ids_.get().onGpEnd; }
const std::string& MoPubAds::_interstitialOnExit() { return touch(), ids_.get().onExit; }
const std::string& MoPubAds::_VideoOnRewardId() { return touch(), ids_.get().videoOnReward; }

void MoPubAds::initBanner(const std::string& AdUnitID, int position) {
  touch();
  // The flag belongs to the method, not to the identifier: a second call with a different AdUnitID
  // or position creates nothing.
  if (bannerInit) return;
  bannerInit = true;
  sdk().CreateBanner(AdUnitID, position, kBannerWidth, kBannerHeight);
}

void MoPubAds::initBanner2(const std::string& AdUnitID, int position) {
  touch();
  if (banner2Init) return;
  banner2Init = true;
  sdk().CreateBanner(AdUnitID, position, kBannerWidth, kBannerHeight);
}

void MoPubAds::initBigBanner(const std::string& /*AdUnitID*/, int position) {
  touch();
  if (BigbannerInit) return;
  BigbannerInit = true;
  sdk().CreateBanner(_BigBannerAdUnitId(), position, kBigBannerWidth, kBigBannerHeight);
}

void MoPubAds::showBanner() { sdk().ShowBanner(_bannerAdUnitId(), true); }
void MoPubAds::hideBanner() { sdk().ShowBanner(_bannerAdUnitId(), false); }
void MoPubAds::showBanner2() { sdk().ShowBanner(_bannerAdUnitId2(), true); }
void MoPubAds::hideBanner2() { sdk().ShowBanner(_bannerAdUnitId2(), false); }
void MoPubAds::showBigBanner() { sdk().ShowBanner(_BigBannerAdUnitId(), true); }
void MoPubAds::hideBigBanner() { sdk().ShowBanner(_BigBannerAdUnitId(), false); }

void MoPubAds::loadAd(const std::string& AdUnitID) {
  touch();
  sdk().RequestInterstitial(AdUnitID, "", "");
}

void MoPubAds::showAd(const std::string& AdUnitID) {
  touch();
  sdk().ShowInterstitial(AdUnitID);
  // The request uses the same identifier, so a caller of showAd needs no loadAd of its own for the
  // next interstitial.
  loadAd(AdUnitID);
}

void MoPubAds::loadRewardedVideo(const std::string& AdUnitID) {
  touch();
  sdk().RequestRewardedVideo(AdUnitID, kUnknownLocation, kUnknownLocation);
}

void MoPubAds::showRewardedVideo(const std::string& AdUnitID) {
  touch();
  sdk().ShowRewardedVideo(AdUnitID);
}
