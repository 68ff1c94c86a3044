/*
 * Drives the static banner, interstitial and rewarded video calls and compares what reaches the ad
 * SDK of the test world. The SDK records its calls in order, and the tests read that record
 * instead of any visible effect. Ad unit ids come from AdIDs and are copied at the first use of
 * MoPubAds, so a test must set them before its first call.
 */
#include <gtest/gtest.h>

#include "ads/AdIDs.h"
#include "ads/MoPubAds.h"
#include "engine/core/World.h"

namespace {
struct MoPubAdsTest : ::testing::Test {
  eng::World world;
  std::vector<std::string> Ops() {
    std::vector<std::string> out;
    // One entry reads "op:adUnit detail", and the blank is dropped when there is no detail.
    for (const auto& c : world.ads().calls()) out.push_back(c.op + ":" + c.adUnit + (c.detail.empty() ? "" : " " + c.detail));
    return out;
  }
};
}  // namespace

TEST_F(MoPubAdsTest, IdentifiersAreFrozenAtTheFirstTouch) {
  ZibAdSdk::AdIDs::_bannerAdUnitId = "local-banner";
  ZibAdSdk::AdIDs::_bannerAdUnit2Id = "local-banner2";
  MoPubAds::showBanner();  // first touch
  ZibAdSdk::AdIDs::_bannerAdUnitId = "downloaded-banner";
  MoPubAds::showBanner();
  // The first touch froze both banner ids, although showBanner uses just the first.
  EXPECT_EQ(MoPubAds::_bannerAdUnitId(), "local-banner");
  EXPECT_EQ(MoPubAds::_bannerAdUnitId2(), "local-banner2");
  EXPECT_EQ(Ops(), (std::vector<std::string>{"showBanner:local-banner", "showBanner:local-banner"}));
  eng::ResetStatics();
  EXPECT_EQ(MoPubAds::_bannerAdUnitId(), "") << "reset returns to program start: untouched, empty ids";
}

TEST_F(MoPubAdsTest, EachBannerIsRequestedOncePerRun) {
  ZibAdSdk::AdIDs::_BigBannerAdUnitId = "big";
  // The big banner takes its id from AdIDs and ignores the argument, while the other two use the
  // id passed in. A repeated call does nothing, even with a different anchor.
  MoPubAds::initBigBanner("ignored", 0);
  MoPubAds::initBigBanner("other", 3);
  MoPubAds::initBanner2("b2", 2);
  MoPubAds::initBanner2("b2-again", 2);
  MoPubAds::initBanner("b1", 0);
  MoPubAds::initBanner("b1", 0);
  EXPECT_EQ(Ops(), (std::vector<std::string>{"createBanner:big anchor=0 size=300x250",
                                             "createBanner:b2 anchor=2 size=320x50",
                                             "createBanner:b1 anchor=0 size=320x50"}));
}

TEST_F(MoPubAdsTest, ShowAdAlwaysEndsWithANewRequest) {
  MoPubAds::showAd("gp");  // nothing loaded yet
  // The request made by the first showAd becomes ready in this frame, so the second call finds
  // something to show.
  world.RunFrame(0.1f);
  MoPubAds::showAd("gp");  // the one requested above is ready now
  auto shows = world.ads().CallsOf("showInterstitial");
  auto requests = world.ads().CallsOf("requestInterstitial");
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[0].detail, "not ready");
  EXPECT_EQ(shows[1].detail, "shown");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].detail, "keywords='' userData=''");
  MoPubAds::loadRewardedVideo("video");
  EXPECT_EQ(world.ads().CallsOf("requestRewardedVideo").at(0).detail, "lat=99999 lon=99999");
}

TEST_F(MoPubAdsTest, ShowAndHideReachTheSdkWithoutARequest) {
  MoPubAds::hideBigBanner();
  MoPubAds::showBanner2();
  // The ids are empty because none was set before the first touch.
  EXPECT_EQ(Ops(), (std::vector<std::string>{"hideBanner:", "showBanner:"}));
  EXPECT_FALSE(MoPubAds::bannerInit);
}
