/*
 * Plays Level3 with two scripts, one where the robot kills both gunmen and one where it is shot
 * down, and checks the times recorded for the outcome and the level saved as open.
 */
#include <gtest/gtest.h>

#include "MissionRun.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {
const std::vector<std::string> kGunmen = {"Gangster2_fire", "Gangster3_fire"};
}  // namespace

TEST(KillStreetPlaythrough, TheRobotShootsBothGunmenDownAndTheLevelEndsInSuccess) {
  eng::World world;
  const scenetest::MissionRun o = scenetest::PlayMission(world, "kills.txt", "Level3", kGunmen);
  scenetest::ExpectWonByKills(o, 2);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen"), 4);
  EXPECT_TRUE(world.trace().Contains("log", "Destroy Enemy=0"));
}

TEST(KillStreetPlaythrough, AnArmedGunmanShootsTheRobotDownAndTheFailedDialogShows) {
  eng::World world;
  const scenetest::MissionRun o = scenetest::PlayMission(world, "defeat.txt", "Level3", kGunmen);
  EXPECT_EQ(o.errors, 0) << o.err;
  EXPECT_TRUE(o.died.empty());
  ASSERT_GT(o.defeat, 0.0);
  ASSERT_GT(o.failed, 0.0);
  EXPECT_NEAR(o.failed - o.defeat, 10.0, 0.1);
  // A negative time stands for an event that never came.
  EXPECT_LT(o.success, 0.0);
  // The default of 0 also covers a key that was never written.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen", 0), 0);
}
