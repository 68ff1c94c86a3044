#include <gtest/gtest.h>

#include <string>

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
