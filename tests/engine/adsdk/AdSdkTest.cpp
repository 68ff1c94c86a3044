#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "../core/AllocationCounter.h"
#include "engine/adsdk/AdSdk.h"
#include "engine/core/World.h"

// A long session shows many interstitials: the record holds its size, keeps
// the latest calls and still traces every one.
TEST(AdSdk, KeepsTheLastCallsAndCountsWhatItDropped) {
  eng::World w;
  const size_t extra = 30;
  for (size_t i = 0; i < eng::AdSdk::kCapacity + extra; ++i) w.ads().ShowInterstitial("unit" + std::to_string(i));
  ASSERT_EQ(w.ads().calls().size(), eng::AdSdk::kCapacity);
  EXPECT_EQ(w.ads().droppedCalls(), extra);
  EXPECT_EQ(w.ads().calls().front().adUnit, "unit" + std::to_string(extra));
  EXPECT_EQ(w.ads().calls().back().adUnit, "unit" + std::to_string(eng::AdSdk::kCapacity + extra - 1));
  EXPECT_EQ(w.ads().CallsOf("showInterstitial").size(), eng::AdSdk::kCapacity);
  EXPECT_EQ(w.trace().Count("ad"), eng::AdSdk::kCapacity + extra);
  w.ads().ClearCalls();
  EXPECT_TRUE(w.ads().calls().empty());
  EXPECT_EQ(w.ads().droppedCalls(), 0u);
}

// Each request reads back from the record as it was made, and traces the
// same text: the operation, the ad unit as passed (even empty) and the detail.
TEST(AdSdk, EachCallReadsBackWhole) {
  eng::World w;
  eng::AdSdk& ads = w.ads();
  ads.Initialize("init-unit");
  ads.CreateBanner("banner-unit", 8, 320, 50);
  ads.ShowBanner("", true);
  ads.ShowBanner("banner-unit", false);
  ads.DestroyBanner("banner-unit");
  ads.RequestInterstitial("a-rather-long-interstitial-unit-id", "level=3", "");
  ads.ShowInterstitial("a-rather-long-interstitial-unit-id");
  ads.RequestRewardedVideo("video", 1.5, -2.25);
  ads.ShowRewardedVideo("video");
  const struct {
    const char *op, *unit, *detail;
  } want[] = {
      {"initialize", "init-unit", ""},
      {"createBanner", "banner-unit", "anchor=8 size=320x50"},
      {"showBanner", "", ""},
      {"hideBanner", "banner-unit", ""},
      {"destroyBanner", "banner-unit", ""},
      {"requestInterstitial", "a-rather-long-interstitial-unit-id", "keywords='level=3' userData=''"},
      {"showInterstitial", "a-rather-long-interstitial-unit-id", "not ready"},
      {"requestRewardedVideo", "video", "lat=1.5 lon=-2.25"},
      {"showRewardedVideo", "video", ""},
  };
  ASSERT_EQ(ads.calls().size(), std::size(want));
  const std::vector<std::string> traced = w.trace().Texts("ad");
  ASSERT_EQ(traced.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(want[i].op);
    const eng::AdCall c = ads.calls()[i];
    EXPECT_EQ(c.op, want[i].op);
    EXPECT_EQ(c.adUnit, want[i].unit);
    EXPECT_EQ(c.detail, want[i].detail);
    const std::string detail = want[i].detail;
    EXPECT_EQ(traced[i], std::string(want[i].op) + " '" + want[i].unit + "'" + (detail.empty() ? "" : " " + detail));
  }
  EXPECT_EQ(ads.CallsOf("showBanner").size(), 1u);
  EXPECT_EQ(ads.droppedCalls(), 0u);
}

// A long session's ad traffic, with ad units and details past any short
// string: once each kind of call was made, calls and their events allocate
// nothing more.
TEST(AdSdk, CallsAllocateNothingOnceEachKindWasMade) {
  eng::World w;
  eng::AdSdk& ads = w.ads();
  const std::string unit = "a-rather-long-interstitial-unit-id";
  const std::string banner = "a-rather-long-banner-unit-identifier";
  int loaded = 0;
  ads.onInterstitialLoaded = [&](const std::string&) { ++loaded; };
  auto session = [&] {
    ads.ShowBanner(banner, true);
    ads.RequestInterstitial(unit, "level=3,mode=run", "player=returning");
    ads.Tick();
    ads.ShowInterstitial(unit);
    ads.ShowBanner(banner, false);
    ads.CreateBanner(banner, 8, 320, 50);
    ads.Tick();
  };
  session();
  coretest::AllocationCounter counter;
  for (int i = 0; i < 1000; ++i) session();
  EXPECT_EQ(counter.count(), 0u);
  EXPECT_EQ(loaded, 1001);
  ASSERT_EQ(ads.calls().size(), eng::AdSdk::kCapacity) << "the record went round, full";
  EXPECT_EQ(ads.droppedCalls(), 5u * 1001 - eng::AdSdk::kCapacity);
  EXPECT_EQ(ads.calls().back().op, "createBanner");
}
