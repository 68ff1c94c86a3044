#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "combat/HitCounters.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "player/RobotHealth.h"
#include "scenes/Builds.h"
#include "shell/GameDialogs_qx08.h"
#include "ScriptFiles.h"

namespace {
// What a run of the kill street showed, sampled after every frame.
struct Outcome {
  int kills = 0;
  double lastKill = -1, defeat = -1, success = -1, failed = -1;
  int errors = 0;
  std::string err;
};

Outcome Play(eng::World& world, const std::string& file) {
  const std::string script = scenetest::ReadPlaythrough(file);
  EXPECT_FALSE(script.empty()) << file;
  scenetest::StartBuild(world, "city");
  Outcome o;
  auto sample = [&] {
    if (world.activeSceneName() != "Level3") return;
    const double now = eng::Time::time();
    int kills = 0;
    for (const char* name : {"Gangster2_fire", "Gangster3_fire"})
      if (eng::GameObject* g = world.Find(name)) kills += g->GetComponent<GangstersHit_counter>()->dead();
    if (kills > o.kills) o.lastKill = now;
    o.kills = kills;
    eng::GameObject* robot = world.FindWithTag("Player");
    RobotHealth* health = robot ? robot->GetComponentInChildren<RobotHealth>() : nullptr;
    if (o.defeat < 0 && health && health->defeated()) o.defeat = now;
    auto* hub = world.FindObjectOfType<GameDialogs_qx08>();
    if (o.success < 0 && hub && hub->success->activeSelf()) o.success = now;
    if (o.failed < 0 && hub && hub->failed->activeSelf()) o.failed = now;
  };
  std::ostringstream err;
  app::ScriptPlayer player(world, 1.0f / 60.0f, err, sample);
  player.Play(app::ParseScript(script));
  o.errors = player.errors();
  o.err = err.str();
  return o;
}
}  // namespace

TEST(KillStreetPlaythrough, TheRobotShootsBothGunmenDownAndTheLevelEndsInSuccess) {
  eng::World world;
  const Outcome o = Play(world, "kills.txt");
  EXPECT_EQ(o.errors, 0) << o.err;
  EXPECT_EQ(o.kills, 2);
  EXPECT_LT(o.defeat, 0.0);
  ASSERT_GT(o.success, 0.0);
  EXPECT_NEAR(o.success - o.lastKill, 12.0, 0.1);
  EXPECT_LT(o.failed, 0.0);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen"), 4);
  EXPECT_TRUE(world.trace().Contains("log", "Destroy Enemy=0"));
}

TEST(KillStreetPlaythrough, AnArmedGunmanShootsTheRobotDownAndTheFailedDialogShows) {
  eng::World world;
  const Outcome o = Play(world, "defeat.txt");
  EXPECT_EQ(o.errors, 0) << o.err;
  EXPECT_EQ(o.kills, 0);
  ASSERT_GT(o.defeat, 0.0);
  ASSERT_GT(o.failed, 0.0);
  EXPECT_NEAR(o.failed - o.defeat, 10.0, 0.1);
  EXPECT_LT(o.success, 0.0);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen", 0), 0);
}
