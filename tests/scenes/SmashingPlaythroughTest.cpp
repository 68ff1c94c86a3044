#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionRun.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "missions/CarDestruction.h"

namespace {

// Level1's car smashing played by its script at a frame rate: one strike a
// car, each car counting seven, and the win on the thirtieth.
class SmashingPlaythrough : public ::testing::TestWithParam<int> {};

TEST_P(SmashingPlaythrough, ThirtyStrikesBreakThirtyCarsAndWinLevelOneWellInsideItsClock) {
  eng::World world;
  std::vector<int> counts;  // DestroyedCar each time it changed
  auto more = [&] {
    if (world.activeSceneName() != "Level1") return;
    if (counts.empty() || counts.back() != CarDestruction::DestroyedCar) counts.push_back(CarDestruction::DestroyedCar);
  };
  const scenetest::MissionRun o =
      scenetest::PlayMission(world, "smashing.txt", "Level1", {}, more, 1.0f / static_cast<float>(GetParam()));
  EXPECT_EQ(o.errors, 0) << o.err;
  ASSERT_GT(o.success, 0.0);
  EXPECT_LT(o.success, 140.0);
  EXPECT_LT(o.timesUp, 0.0);
  EXPECT_LT(o.failed, 0.0);
  EXPECT_LT(o.defeat, 0.0);

  // 0, 7, 14, .. 203 broken, then the 210th frame's win clears the count.
  ASSERT_EQ(counts.size(), 31u);
  for (size_t i = 0; i + 1 < counts.size(); ++i) EXPECT_EQ(counts[i], 7 * static_cast<int>(i));
  EXPECT_EQ(counts.back(), 0);
  for (int car = 1; car <= 36; ++car) {
    SCOPED_TRACE(car);
    EXPECT_EQ(world.Find("ParkedCar" + std::to_string(car)) == nullptr, car <= 30);
  }
  EXPECT_NE(world.Find("success"), nullptr);
  EXPECT_TRUE(world.trace().Contains("pref", "Missio1_levelOpen = 2 (int)"));
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen", 0), 2);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SmashingPlaythrough, ::testing::Values(30, 60, 120),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
