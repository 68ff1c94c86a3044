/*
 * Plays the robot street and the laser level from scripts and checks when things happened. Play
 * starts the build, runs the script and stamps the first showing of the success and failed dialogs
 * into a Timeline. In each frame the test's own sampler runs before that and records kills, defeat
 * or vanished targets. A time of -1 means the event was not seen, so a check for less than 0
 * states that it never came.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScriptFiles.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "combat/Enemyrobothealthbar.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "player/RobotHealth.h"
#include "shell/GameDialogs_qx08.h"

namespace {

// When things happened in a playthrough, sampled after every frame.
struct Timeline {
  int kills = 0;
  double lastKill = -1, success = -1, failed = -1, defeat = -1;
  int errors = 0;
  std::string err;
};

template <class Sample>
Timeline Play(eng::World& world, const std::string& build, const std::string& file, Sample sample) {
  scenetest::StartBuild(world, build);
  Timeline t;
  auto each = [&] {
    sample(t);
    // Looked up anew each frame, so no pointer is kept from a scene that was left.
    auto* hub = world.FindObjectOfType<GameDialogs_qx08>();
    if (t.success < 0 && hub && hub->success && hub->success->activeSelf()) t.success = eng::Time::time();
    if (t.failed < 0 && hub && hub->failed && hub->failed->activeSelf()) t.failed = eng::Time::time();
  };
  const scenetest::ScriptOutcome played = scenetest::PlayScript(world, scenetest::ReadPlaythrough(file), each);
  t.errors = played.errors;
  t.err = played.err;
  return t;
}

}  // namespace

TEST(RobotStreetPlaythrough, TheRobotBoltsBothStreetRobotsDownAndTheLevelEndsInSuccess) {
  eng::World world;
  int shownRobots = 0;
  const Timeline t = Play(world, "city", "robots.txt", [&](Timeline& t) {
    if (world.activeSceneName() != "Level5") return;
    int kills = 0, shown = 0;
    for (int n = 1; n <= 6; ++n)
      if (eng::GameObject* r = world.Find("EnemyRobot" + std::to_string(n))) {
        ++shown;
        kills += r->GetComponent<Enemyrobothealthbar>()->dead();
      }
    shownRobots = std::max(shownRobots, shown);
    // Kills are recounted every frame, and a rise over the last count stamps the time. The
    // comparison must come before t.kills is overwritten; with counts 0, 1, 2 the stamp ends at
    // the second kill.
    if (kills > t.kills) t.lastKill = eng::Time::time();
    t.kills = kills;
    eng::GameObject* robot = world.FindWithTag("Player");
    RobotHealth* health = robot ? robot->GetComponentInChildren<RobotHealth>() : nullptr;
    if (t.defeat < 0 && health && health->defeated()) t.defeat = eng::Time::time();
  });
  EXPECT_EQ(t.errors, 0) << t.err;
  EXPECT_EQ(shownRobots, 6) << "build index 8 shows all six";
  EXPECT_EQ(t.kills, 2);
  EXPECT_LT(t.defeat, 0.0);
  ASSERT_GT(t.success, 0.0);
  EXPECT_NEAR(t.success - t.lastKill, 12.0, 0.1);
  EXPECT_LT(t.failed, 0.0);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen"), 6);
}

TEST(LaserPlaythrough, TwoShotsBurnTheThreeTargetsAndTheSuccessFollowsTwoSecondsLater) {
  eng::World world;
  double gone[3] = {-1, -1, -1};
  // Starts true, so the test fails if the robot is never found.
  bool humOn = true;
  const Timeline t = Play(world, "screens", "laser.txt", [&](Timeline&) {
    if (world.activeSceneName() != "level4") return;
    // The check for less than 0 keeps the first frame in which a target is gone.
    for (int n = 0; n < 3; ++n)
      if (gone[n] < 0 && !world.Find("Target" + std::to_string(n + 1))) gone[n] = eng::Time::time();
    if (eng::GameObject* robot = world.Find("LaserRobot")) humOn = robot->GetComponent<eng::AudioSource>()->enabled();
  });
  EXPECT_EQ(t.errors, 0) << t.err;
  // The first tap at 1 s opens the beam 0.3 s later for 4 s: 1.6 s a target.
  EXPECT_NEAR(gone[0], 1.0 + 0.33 + 1.6, 0.1);
  // Two targets use 3.2 s of the beam's 4 s. The remaining 0.8 s burns half of the third, which
  // leaves 0.8 s for the later shot.
  EXPECT_NEAR(gone[1], 1.0 + 0.33 + 3.2, 0.1);
  // The tap at 4 s is locked out; the one at 8 s burns the rest of the third.
  EXPECT_NEAR(gone[2], 8.1 + 0.33 + 0.8, 0.15);
  ASSERT_GT(t.success, 0.0);
  EXPECT_NEAR(t.success - gone[2], 2.0, 0.05);
  EXPECT_FALSE(humOn);
  EXPECT_LT(t.failed, 0.0);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}
