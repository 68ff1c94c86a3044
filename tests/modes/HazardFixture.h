#pragma once
// A run scene with the pickups' and the hazards' shared pieces; tests place
// their own hazards on the first leg, a long straight (the runner starts at
// 20 units along it, centre lane).
#include <string>

#include "ads/AdIDs.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsUpdate.h"
#include "modes/Playerhit.h"
#include "modes/SwipeScript.h"
#include "tests/modes/PickupFixture.h"

namespace runfix {

struct HazardAdUnits {
  HazardAdUnits() {
    ZibAdSdk::AdIDs::_interstitialOnGpEndId = "gpend";
    ZibAdSdk::AdIDs::_BigBannerAdUnitId = "big";
    ZibAdSdk::AdIDs::_bannerAdUnit2Id = "banner2";
  }
};

struct HazardScene : HazardAdUnits, PickupScene {
  eng::GameObject& obstacle(const std::string& name, float across, float along, bool trigger = false) {
    return scenes::PlaceObstacle(w, h, leg(), name, across, along, trigger);
  }
  // Runs until `done` holds, for at most `seconds`.
  template <class F>
  bool runUntil(F done, double seconds = 5.0) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) frames(1);
    return done();
  }
  bool caught() {
    return runUntil([] { return static_cast<bool>(Playerhit::IsDeath); });
  }
  CoinsCounter& counters() { return *parts.store->gameObject().GetComponent<CoinsCounter>(); }
  SwipeScript& swipe() { return *body().GetComponent<SwipeScript>(); }
  int plays(eng::GameObject& o) { return static_cast<int>(o.GetComponent<eng::AudioSource>()->plays().size()); }
  // The ad calls of `op` for `unit`.
  int adCalls(const char* op, const std::string& unit) {
    int n = 0;
    for (const auto& c : w.ads().calls()) n += c.op == op && c.adUnit == unit;
    return n;
  }
};

}  // namespace runfix
