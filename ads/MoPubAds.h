#pragma once
// The one place through which the game asks for ads. The ad-unit identifiers
// are copied from ZibAdSdk::AdIDs when MoPubAds is first touched in a run
// (the first call of an operation or read of an identifier); later changes of
// AdIDs do not reach them.
#include <string>

#include "engine/core/Statics.h"

class MoPubAds {
 public:
  MoPubAds() = delete;

  // Banner anchors of the SDK.
  enum Position { TopLeft = 0, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

  static inline eng::Static<bool> bannerInit{false};
  static inline eng::Static<bool> banner2Init{false};
  static inline eng::Static<bool> BigbannerInit{false};

  static const std::string& _bannerAdUnitId();
  static const std::string& _bannerAdUnitId2();
  static const std::string& _BigBannerAdUnitId();
  static const std::string& _interstitialOnSelectionId();
  static const std::string& _interstitialOnGpEndId();
  static const std::string& _interstitialOnExit();
  static const std::string& _VideoOnRewardId();

  // Once per run each; later calls do nothing.
  static void initBanner(const std::string& AdUnitID, int position);
  static void initBanner2(const std::string& AdUnitID, int position);
  // Always for _BigBannerAdUnitId; the argument is not used.
  static void initBigBanner(const std::string& AdUnitID, int position);

  static void showBanner();
  static void hideBanner();
  static void showBanner2();
  static void hideBanner2();
  static void showBigBanner();
  static void hideBigBanner();

  static void loadAd(const std::string& AdUnitID);
  // Shows the loaded interstitial, then requests the next one.
  static void showAd(const std::string& AdUnitID);
  static void loadRewardedVideo(const std::string& AdUnitID);
  static void showRewardedVideo(const std::string& AdUnitID);

 private:
  static void touch();
  struct Ids {
    std::string banner, banner2, bigBanner, onSelection, onGpEnd, onExit, videoOnReward;
  };
  static inline eng::Static<bool> touched_{false};
  static inline eng::Static<Ids> ids_;
};
