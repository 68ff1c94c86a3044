/*
 * Records each request as it is made, then plays the service's asynchronous side with a queue of
 * countdowns. Requests that have an outcome go through later(), and Tick() counts them down,
 * applies the state change and calls the matching handler. Ready and shown flags therefore mostly
 * change when the event arrives, not at the request. Names, queue slots and the joined detail are
 * kept in reused buffers.
 */
#include "engine/adsdk/AdSdk.h"

#include <cstdio>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace eng {

// Room up front for the events of a busy moment and their texts, so the
// first ads after a level's end do not allocate.
AdSdk::AdSdk(Trace& trace) : trace_(trace) {
  constexpr size_t kSlots = 8, kText = 64;
  detail_.reserve(2 * kText);
  for (auto* list : {&pending_, &due_}) {
    // These are resized, not just reserved: the slots must exist as objects for their strings to
    // hold buffers. pendingCount_, not the vector's size, tells how many are in use.
    list->resize(kSlots);
    for (Pending& p : *list) p.adUnit.reserve(kText);
  }
}

// The ad unit and the detail are stored back to back as one text, with the unit's length in the
// stamp. Unit "abc" with detail "shown" is kept as "abcshown" and 3, which CallAt splits again. No
// piece may view detail_, since it is cleared first.
void AdSdk::record(std::string_view op, std::string_view adUnit, std::initializer_list<std::string_view> detail) {
  detail_.clear();
  for (std::string_view piece : detail) detail_ += piece;
  trace_.Add("ad", {op, " '", adUnit, "'", detail_.empty() ? "" : " ", detail_});
  calls_.Push({static_cast<uint32_t>(adUnit.size())}, {op}, {adUnit, detail_});
}

AdCall AdSdk::CallAt(const Record& r, size_t i) {
  const std::string_view text = r.text(i);
  const size_t unit = r.stamp(i).adUnitLength;
  return {std::string(r.key(i)), std::string(text.substr(0, unit)), std::string(text.substr(unit))};
}

// A reused slot still holds an old event, so every field must be written here. The delay is read
// now; changing eventDelayFrames later does not move events already queued.
void AdSdk::later(Event event, std::string_view adUnit, bool fails) {
  if (pendingCount_ == pending_.size()) pending_.emplace_back();
  Pending& p = pending_[pendingCount_++];
  p.framesLeft = eventDelayFrames < 1 ? 1 : eventDelayFrames;
  p.event = event;
  p.adUnit.assign(adUnit);
  p.fails = fails;
}

// Finds the unit's entry or adds one. The reference points into a vector, so it must not be held
// across another call that may add a unit.
AdSdk::UnitState& AdSdk::unit(std::string_view adUnit) {
  for (UnitState& u : units_)
    if (u.adUnit == adUnit) return u;
  UnitState& u = units_.emplace_back();
  u.adUnit.assign(adUnit);
  return u;
}

const AdSdk::UnitState* AdSdk::findUnit(std::string_view adUnit) const {
  for (const UnitState& u : units_)
    if (u.adUnit == adUnit) return &u;
  return nullptr;
}

void AdSdk::Initialize(std::string_view adUnit) {
  record("initialize", adUnit);
  later(Event::Initialized, adUnit);
}

void AdSdk::CreateBanner(std::string_view adUnit, int anchor, int maxWidth, int maxHeight) {
  char detail[64];
  // Three ints of at most 11 characters plus 14 fixed ones make 47, so the text always fits and n
  // is its true length.
  const int n = std::snprintf(detail, sizeof detail, "anchor=%d size=%dx%d", anchor, maxWidth, maxHeight);
  record("createBanner", adUnit, {std::string_view(detail, static_cast<size_t>(n))});
  // Success or failure is settled at the request; editing failingAdUnits afterwards does not alter
  // this event.
  later(Event::Banner, adUnit, failingAdUnits.count(adUnit) > 0);
}

void AdSdk::ShowBanner(std::string_view adUnit, bool show) {
  record(show ? "showBanner" : "hideBanner", adUnit);
  if (show)
    unit(adUnit).bannerShown = true;
  else if (findUnit(adUnit))
    unit(adUnit).bannerShown = false;
}

void AdSdk::DestroyBanner(std::string_view adUnit) {
  record("destroyBanner", adUnit);
  if (findUnit(adUnit)) unit(adUnit).bannerShown = false;
}

void AdSdk::RequestInterstitial(std::string_view adUnit, std::string_view keywords,
                                std::string_view userDataKeywords) {
  record("requestInterstitial", adUnit, {"keywords='", keywords, "' userData='", userDataKeywords, "'"});
  later(Event::Interstitial, adUnit, failingAdUnits.count(adUnit) > 0);
}

void AdSdk::ShowInterstitial(std::string_view adUnit) {
  // Read before recording, so the detail tells the outcome. Showing uses up the loaded ad: another
  // show needs a new request and its event.
  bool ready = IsInterstitialReady(adUnit);
  record("showInterstitial", adUnit, {ready ? "shown" : "not ready"});
  if (ready) unit(adUnit).interstitialReady = false;
}

void AdSdk::RequestRewardedVideo(std::string_view adUnit, double latitude, double longitude) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "lat=%g lon=%g", latitude, longitude);
  record("requestRewardedVideo", adUnit, {buf});
  // There is no failure event for rewarded videos, so a failing unit leaves only the recorded
  // call.
  if (failingAdUnits.count(adUnit) == 0) later(Event::RewardedVideoLoaded, adUnit);
}

void AdSdk::ShowRewardedVideo(std::string_view adUnit) {
  record("showRewardedVideo", adUnit);
  later(Event::RewardedVideoClosed, adUnit);
}

bool AdSdk::IsInterstitialReady(std::string_view adUnit) const {
  const UnitState* u = findUnit(adUnit);
  return u && u->interstitialReady;
}

bool AdSdk::IsBannerShown(std::string_view adUnit) const {
  const UnitState* u = findUnit(adUnit);
  return u && u->bannerShown;
}

std::vector<AdCall> AdSdk::CallsOf(std::string_view op) const {
  std::vector<AdCall> out;
  for (size_t i = 0; i < calls_.size(); ++i)
    if (calls_.key(i) == op) out.push_back(CallAt(calls_, i));
  return out;
}

// State is changed before the handler runs, so a handler that asks IsInterstitialReady or
// IsBannerShown sees the new value. An unset handler is skipped, but the state still changes.
void AdSdk::fire(const Pending& due) {
  const std::string& u = due.adUnit;
  switch (due.event) {
    case Event::Initialized:
      initialized_ = true;
      if (onInitialized) onInitialized(u);
      break;
    case Event::Banner:
      if (due.fails) {
        if (onBannerFailed) onBannerFailed(u, "no fill");
      } else {
        unit(u).bannerShown = true;
        if (onBannerLoaded) onBannerLoaded(u);
      }
      break;
    case Event::Interstitial:
      if (due.fails) {
        if (onInterstitialFailed) onInterstitialFailed(u, "no fill");
      } else {
        unit(u).interstitialReady = true;
        if (onInterstitialLoaded) onInterstitialLoaded(u);
      }
      break;
    case Event::RewardedVideoLoaded:
      if (onRewardedVideoLoaded) onRewardedVideoLoaded(u);
      break;
    case Event::RewardedVideoClosed:
      if (onRewardedVideoClosed) onRewardedVideoClosed(u);
      break;
  }
}

// Works in two passes because handlers may make new requests, which write to pending_. With
// countdowns 1, 3, 1 the first and third events move to due_, and the second closes up into slot 0
// with 2 frames left.
void AdSdk::Tick() {
  if (pendingCount_ == 0) return;
  // Due events move to due_ in order; the rest close up in order, swapped so
  // every slot keeps its buffers.
  size_t dueCount = 0;
  size_t kept = 0;
  for (size_t i = 0; i < pendingCount_; ++i) {
    Pending& p = pending_[i];
    if (--p.framesLeft <= 0) {
      if (dueCount == due_.size()) due_.emplace_back();
      Pending& d = due_[dueCount++];
      d.event = p.event;
      d.adUnit.assign(p.adUnit);
      d.fails = p.fails;
    } else {
      if (kept != i) std::swap(pending_[kept], p);
      ++kept;
    }
  }
  // Must be set before any handler runs, so that requests made by handlers are appended after the
  // kept events. They wait for the next Tick at the earliest.
  pendingCount_ = kept;
  for (size_t i = 0; i < dueCount; ++i) {
    // Guarded one by one: a handler that throws a std::exception is logged and the remaining due
    // events still fire.
    try {
      fire(due_[i]);
    } catch (const std::exception& e) {
      Log::Write({"ad event handler failed: ", e.what()});
    }
  }
}

}  // namespace eng
