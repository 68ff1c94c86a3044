#include "engine/adsdk/AdSdk.h"

#include <cstdio>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace eng {

void AdSdk::record(std::string op, std::string_view adUnit, std::string detail) {
  trace_.Add("ad", {op, " '", adUnit, "'", detail.empty() ? "" : " ", detail});
  if (calls_.size() >= kCapacity) {
    calls_.pop_front();
    ++dropped_;
  }
  calls_.push_back({std::move(op), std::string(adUnit), std::move(detail)});
}

void AdSdk::later(std::function<void()> fire) {
  pending_.push_back({eventDelayFrames < 1 ? 1 : eventDelayFrames, std::move(fire)});
}

void AdSdk::Initialize(std::string_view adUnit) {
  record("initialize", adUnit);
  std::string unit(adUnit);
  later([this, unit] {
    initialized_ = true;
    if (onInitialized) onInitialized(unit);
  });
}

void AdSdk::CreateBanner(std::string_view adUnit, int anchor, int maxWidth, int maxHeight) {
  record("createBanner", adUnit,
         "anchor=" + std::to_string(anchor) + " size=" + std::to_string(maxWidth) + "x" + std::to_string(maxHeight));
  std::string unit(adUnit);
  bool fails = failingAdUnits.count(unit) > 0;
  later([this, unit, fails] {
    if (fails) {
      if (onBannerFailed) onBannerFailed(unit, "no fill");
    } else {
      shownBanners_.insert(unit);
      if (onBannerLoaded) onBannerLoaded(unit);
    }
  });
}

void AdSdk::ShowBanner(std::string_view adUnit, bool show) {
  record(show ? "showBanner" : "hideBanner", adUnit);
  if (show)
    shownBanners_.emplace(adUnit);
  else if (auto it = shownBanners_.find(adUnit); it != shownBanners_.end())
    shownBanners_.erase(it);
}

void AdSdk::DestroyBanner(std::string_view adUnit) {
  record("destroyBanner", adUnit);
  if (auto it = shownBanners_.find(adUnit); it != shownBanners_.end()) shownBanners_.erase(it);
}

void AdSdk::RequestInterstitial(std::string_view adUnit, std::string_view keywords,
                                std::string_view userDataKeywords) {
  record("requestInterstitial", adUnit,
         "keywords='" + std::string(keywords) + "' userData='" + std::string(userDataKeywords) + "'");
  std::string unit(adUnit);
  bool fails = failingAdUnits.count(unit) > 0;
  later([this, unit, fails] {
    if (fails) {
      if (onInterstitialFailed) onInterstitialFailed(unit, "no fill");
    } else {
      readyInterstitials_.insert(unit);
      if (onInterstitialLoaded) onInterstitialLoaded(unit);
    }
  });
}

void AdSdk::ShowInterstitial(std::string_view adUnit) {
  bool ready = IsInterstitialReady(adUnit);
  record("showInterstitial", adUnit, ready ? "shown" : "not ready");
  if (ready) readyInterstitials_.erase(readyInterstitials_.find(adUnit));
}

void AdSdk::RequestRewardedVideo(std::string_view adUnit, double latitude, double longitude) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "lat=%g lon=%g", latitude, longitude);
  record("requestRewardedVideo", adUnit, buf);
  std::string unit(adUnit);
  if (failingAdUnits.count(unit) == 0)
    later([this, unit] {
      if (onRewardedVideoLoaded) onRewardedVideoLoaded(unit);
    });
}

void AdSdk::ShowRewardedVideo(std::string_view adUnit) {
  record("showRewardedVideo", adUnit);
  std::string unit(adUnit);
  later([this, unit] {
    if (onRewardedVideoClosed) onRewardedVideoClosed(unit);
  });
}

bool AdSdk::IsInterstitialReady(std::string_view adUnit) const {
  return readyInterstitials_.find(adUnit) != readyInterstitials_.end();
}

bool AdSdk::IsBannerShown(std::string_view adUnit) const {
  return shownBanners_.find(adUnit) != shownBanners_.end();
}

std::vector<AdCall> AdSdk::CallsOf(std::string_view op) const {
  std::vector<AdCall> out;
  for (const auto& c : calls_)
    if (c.op == op) out.push_back(c);
  return out;
}

void AdSdk::Tick() {
  if (pending_.empty()) return;
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->framesLeft <= 0) {
      due.push_back(std::move(it->fire));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& fire : due) {
    try {
      fire();
    } catch (const std::exception& e) {
      Log::Write(std::string("ad event handler failed: ") + e.what());
    }
  }
}

}  // namespace eng
