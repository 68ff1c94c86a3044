#pragma once
// Static holder of the ad configuration values. Identifier fields start as
// the empty text; the other values are absent until a configuration is read.
#include <optional>
#include <string>

#include "engine/core/Statics.h"

namespace ZibAdSdk {

using OptionalText = std::optional<std::string>;

class AdIDs {
 public:
  AdIDs() = delete;

  // Network identifiers (unscrambled by the full reader).
  static inline eng::Static<OptionalText> AdmobBannerID;
  static inline eng::Static<OptionalText> AdmobInterID;
  static inline eng::Static<OptionalText> LeadboltAppTrackerID;
  static inline eng::Static<OptionalText> HeyZapPublisherKey;
  static inline eng::Static<OptionalText> GoogleAnalyticsID;
  static inline eng::Static<OptionalText> VendorAdsID;  // the engine vendor's ad network
  static inline eng::Static<OptionalText> StartAppID;
  static inline eng::Static<OptionalText> FlurryID;
  static inline eng::Static<OptionalText> AppName;
  static inline eng::Static<OptionalText> AppBundleID;

  // Password of the local configuration file's cipher. A setting: the
  // value the game ships with is the default; it is never logged.
  static inline eng::Static<std::string> Cipher_Passwords{std::string("Zb7qK2mXw9Rt4LpV")};

  // Switches, text; on only when exactly "1".
  static inline eng::Static<OptionalText> ShowNewVersionDialog;
  static inline eng::Static<OptionalText> ShowMiniAdIconOnGameStart;
  static inline eng::Static<OptionalText> LoadingWaitTimeOnGameStart;
  static inline eng::Static<OptionalText> ForceDownloadNewGameOnCancelButtonClick;
  static inline eng::Static<OptionalText> ShowBigBannerOnGameStart;
  static inline eng::Static<OptionalText> EnableDelayForbuttonsOnDialogs;
  static inline eng::Static<OptionalText> EnableDelayForLevelSelectionLoadingPanel;
  static inline eng::Static<OptionalText> ShowBigBannerOnMainMenu;
  static inline eng::Static<OptionalText> AdMobAppID;

  // Ad-unit identifiers.
  static inline eng::Static<std::string> _bannerAdUnitId;
  static inline eng::Static<std::string> _bannerAdUnit2Id;
  static inline eng::Static<std::string> _BigBannerAdUnitId;
  static inline eng::Static<std::string> _interstitialOnSelectionId;
  static inline eng::Static<std::string> _interstitialOnGpEndId;
  static inline eng::Static<std::string> _interstitialOnExit;
  static inline eng::Static<std::string> _VideoOnRewardId;
  static inline eng::Static<std::string> _NativeAdID;
};

}  // namespace ZibAdSdk
