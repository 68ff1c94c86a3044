#pragma once
// Ad-mediation SDK substitute: records every request in order (and traces it
// as kind "ad") and raises the SDK's asynchronous events on later frames.
// Tests script failures and event timing. The record keeps the last
// kCapacity calls in fixed memory allocated when the SDK is made (kTextBytes
// of text in all, see engine/core/TextRing.h): older ones are dropped and
// counted, so a long run holds constant memory and a call allocates nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TextRing.h"

namespace eng {

class Trace;

// A recorded call, copied out of the record when read.
struct AdCall {
  std::string op;      // "createBanner", "showBanner", "hideBanner", "requestInterstitial", ...
  std::string adUnit;  // the ad-unit identifier, as passed
  std::string detail;  // anchor and size, keywords, ...
};

class AdSdk {
 public:
  explicit AdSdk(Trace& trace);

  // Requests.
  void Initialize(std::string_view adUnit);
  void CreateBanner(std::string_view adUnit, int anchor, int maxWidth, int maxHeight);
  void ShowBanner(std::string_view adUnit, bool show);
  void DestroyBanner(std::string_view adUnit);
  void RequestInterstitial(std::string_view adUnit, std::string_view keywords, std::string_view userDataKeywords);
  void ShowInterstitial(std::string_view adUnit);
  void RequestRewardedVideo(std::string_view adUnit, double latitude, double longitude);
  void ShowRewardedVideo(std::string_view adUnit);

  // Events, raised from Tick() on a later frame.
  std::function<void(const std::string& adUnit)> onInitialized;
  std::function<void(const std::string& adUnit)> onBannerLoaded;
  std::function<void(const std::string& adUnit, const std::string& error)> onBannerFailed;
  std::function<void(const std::string& adUnit)> onInterstitialLoaded;
  std::function<void(const std::string& adUnit, const std::string& error)> onInterstitialFailed;
  std::function<void(const std::string& adUnit)> onRewardedVideoLoaded;
  std::function<void(const std::string& adUnit)> onRewardedVideoClosed;

  // Scripting for tests: frames until events arrive (at least 1), ad units
  // whose requests fail, and whether loaded interstitials show.
  int eventDelayFrames = 1;
  std::set<std::string, std::less<>> failingAdUnits;
  bool initialized() const { return initialized_; }
  bool IsInterstitialReady(std::string_view adUnit) const;
  bool IsBannerShown(std::string_view adUnit) const;

  static constexpr size_t kCapacity = 4096;
  static constexpr size_t kTextBytes = kCapacity * 96;
  // Each call: the operation as key, the ad unit and the detail as text.
  struct CallStamp {
    uint32_t adUnitLength = 0;
  };
  using Record = TextRing<CallStamp>;
  static AdCall CallAt(const Record& r, size_t i);
  using Calls = Record::View<AdCall, &CallAt>;
  // The calls kept, oldest first.
  Calls calls() const { return Calls(calls_); }
  // Calls dropped from the front of the record (or too long to keep) since
  // the last ClearCalls.
  size_t droppedCalls() const { return calls_.dropped(); }
  // Calls with that operation, in order.
  std::vector<AdCall> CallsOf(std::string_view op) const;
  void ClearCalls() { calls_.clear(); }

  // World side: raise due events; each event runs inside a guard.
  void Tick();

 private:
  enum class Event { Initialized, Banner, Interstitial, RewardedVideoLoaded, RewardedVideoClosed };
  // An event due in framesLeft frames. Slots past the live count keep their
  // strings' buffers for later events.
  struct Pending {
    int framesLeft = 0;
    Event event = Event::Initialized;
    std::string adUnit;
    bool fails = false;
  };
  // An ad unit's banner and interstitial state; never removed, so a unit
  // shown again reuses its entry.
  struct UnitState {
    std::string adUnit;
    bool bannerShown = false;
    bool interstitialReady = false;
  };
  // The detail is the pieces joined.
  void record(std::string_view op, std::string_view adUnit, std::initializer_list<std::string_view> detail = {});
  void later(Event event, std::string_view adUnit, bool fails = false);
  void fire(const Pending& due);
  UnitState& unit(std::string_view adUnit);
  const UnitState* findUnit(std::string_view adUnit) const;

  Trace& trace_;
  Record calls_{kCapacity, kTextBytes};
  std::string detail_;  // the joined detail of the call being recorded, kept for its capacity
  std::vector<Pending> pending_;  // the first pendingCount_ are live, in order
  size_t pendingCount_ = 0;
  std::vector<Pending> due_;  // the events one Tick raises
  std::vector<UnitState> units_;
  bool initialized_ = false;
};

}  // namespace eng
