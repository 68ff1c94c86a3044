/*
 * Builds the text of an XML ad configuration for tests. Document wraps a single IDs element, whose
 * attributes come from the full table in its fixed order, and `changes` overrides entries by name.
 * Nothing is shared between calls, so a test can build several documents side by side. Values go
 * in without XML escaping, so a replacement must hold no quote, ampersand or less-than sign unless
 * the test wants a broken document.
 */
#pragma once
// A complete ad configuration document for the ad tests, with single
// attributes replaced or left out.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ads_test {

// Every attribute of the full table, in document order.
inline std::vector<std::pair<std::string, std::string>> SampleAttributes() {
  return {
      {"AdmobBanner", "abcdef"},        {"AdmobInter", "AInter1"},
      {"LeadboltAppTrackerID", "Lb123"}, {"HeyZapPublisherKey", "Hz4567"},
      {"GoogleAnalyticsID", "GA-0001"},  {"VendorAdsID", "V9876"},
      {"StartApp", "S12345"},            {"BackFillEnabled", "true"},
      {"PackageA", "http://127.0.0.1:1/icons/com.example.alpha.png"},
      {"PackageB", "http://127.0.0.1:1/icons/com.example.beta.png"},
      {"PackageC", "http://127.0.0.1:1/icons/com.example.gamma.png"},
      {"PackageD", "http://127.0.0.1:1/icons/com.example.delta.png"},
      {"PackageE", "http://127.0.0.1:1/icons/com.example.epsilon.png"},
      {"FlurryID", "FLURRY-KEY"},        {"ShowNewVersionDialog", "0"},
      {"ShowMiniAdIconOnGameStart", "1"}, {"LoadingWaitTimeOnGameStart", "2.5"},
      {"ForceDownloadNewGameOnCancelButtonClick", "0"},
      {"EnableDelayForbuttonsOnDialogs", "1"}, {"EnableDelayForLevelSelectionLoadingPanel", "0"},
      {"ShowBigBannerOnGameStart", "1"}, {"ShowBigBannerOnMainMenu", "0"},
      {"AdMobAppID", "admob-app"},       {"_bannerAdUnitId", "banner-1"},
      {"_bannerAdUnit2Id", "banner-2"},  {"_BigBannerAdUnitId", "big-1"},
      {"_interstitialOnSelectionId", "inter-sel"}, {"_interstitialOnGpEndId", "inter-end"},
      {"_interstitialOnExit", "inter-exit"}, {"_VideoOnRewardId", "video-1"},
      {"_NativeAdID", "native-1"},       {"xmlURL", "http://127.0.0.1:1/config.xml"},
  };
}

// One "IDs" element; nullopt in `changes` leaves the attribute out.
inline std::string IdsElement(const std::map<std::string, std::optional<std::string>>& changes = {}) {
  std::string out = "<IDs";
  // The pair is a copy, so a replacement can overwrite `value` here. A change of FlurryID to "net"
  // keeps the attribute at its usual place and alters just its value.
  for (auto [name, value] : SampleAttributes()) {
    if (auto it = changes.find(name); it != changes.end()) {
      if (!it->second) continue;
      value = *it->second;
    }
    out += " " + name + "=\"" + value + "\"";
  }
  // Names that the table lacks are appended after it in the map's sorted order. With nullopt such
  // a name adds nothing.
  for (const auto& [name, value] : changes) {
    bool known = false;
    for (const auto& [n, v] : SampleAttributes()) known = known || n == name;
    if (!known && value) out += " " + name + "=\"" + *value + "\"";
  }
  return out + "/>";
}

inline std::string Document(const std::map<std::string, std::optional<std::string>>& changes = {}) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<AdConfig>" + IdsElement(changes) + "</AdConfig>";
}

}  // namespace ads_test
