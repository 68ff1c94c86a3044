#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionRun.h"
#include "combat/Mover.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "missions/thegoal_qx08.h"

namespace {

bool Has(eng::World& world, const char* kind, const char* text) {
  for (const eng::TraceEvent& e : world.trace().events())
    if (e.kind == kind && e.text == text) return true;
  return false;
}

// The kill count met: the success panel 12 s after the last death, and no
// other ending.
void ExpectKillCountWin(const scenetest::MissionRun& o) {
  EXPECT_GT(o.success, 0.0);
  EXPECT_NEAR(o.success - o.LastDeath(), 12.0, 0.1);
  EXPECT_LT(o.failed, 0.0);
  EXPECT_LT(o.defeat, 0.0);
  EXPECT_LT(o.timesUp, 0.0);
}

// On the mission-group screen: the buttons up to "Group<open>" answer, the
// next one is locked.
void ExpectGroupsOpenTo(eng::World& world, int open) {
  ASSERT_EQ(world.activeSceneName(), "MissionSelection");
  for (int group = 1; group <= open + 1; ++group)
    EXPECT_EQ(world.Find("Group" + std::to_string(group))->GetComponent<eng::Button>()->IsInteractable(), group <= open)
        << group;
}

}  // namespace

TEST(MissionEndsPlaythrough, TheRobotFightsThroughTheKillCountStreetAndTheNextLevelOpens) {
  eng::World world;
  const std::vector<std::string> street = {"Gangster2_fire", "Gangster2_Fighter", "Gangster1_Axeman",
                                           "Gangster1_AxemanG4"};
  bool fighterCharged = false, gunmanFired = false;
  eng::Vector3 orbitStart, orbitEnd, cameraEnd;
  double orbitFrom = -1;
  auto more = [&] {
    if (world.activeSceneName() != "Level8") return;
    eng::GameObject* fighter = world.Find("Gangster2_Fighter");
    eng::GameObject* gun = world.FindWithTag("Gangster2_shot");
    if (fighter && !DeadEnemy(fighter)) fighterCharged |= fighter->GetComponent<thegoal_qx08>()->enabled();
    if (gun && !DeadEnemy(world.Find("Gangster2_fire"))) gunmanFired |= gun->GetComponent<Mover>()->enabled();
    eng::GameObject* rotate = world.Find("RotateCam");
    eng::GameObject* camera = world.FindWithTag("MainCamera");
    if (!rotate || !camera || orbitFrom < 0) return;
    const double now = eng::Time::time();
    if (now < orbitFrom + 2.0) orbitStart = rotate->transform().position();
    if (now < orbitFrom + 9.0) {
      orbitEnd = rotate->transform().position();
      cameraEnd = camera->transform().position();
    }
  };
  // The third death starts the orbit clock.
  auto sampler = [&] {
    more();
    if (orbitFrom < 0 && world.activeSceneName() == "Level8") {
      int dead = 0;
      for (const std::string& n : street) dead += DeadEnemy(world.Find(n));
      if (dead == 3) orbitFrom = eng::Time::time() + 2.0;
    }
  };
  const scenetest::MissionRun o = scenetest::PlayMission(world, "killcount.txt", "Level8", street, sampler);
  EXPECT_EQ(o.errors, 0) << o.err;

  // The fighter's zone sent him at the robot, the gunman's woke his gun; both
  // and the axe man fell, and the third death won.
  EXPECT_TRUE(fighterCharged);
  EXPECT_TRUE(gunmanFired);
  ASSERT_EQ(o.died.size(), 3u);
  EXPECT_TRUE(o.died.count("Gangster2_fire") && o.died.count("Gangster2_Fighter") && o.died.count("Gangster1_Axeman"));
  EXPECT_LT(o.defeat, 0.0);
  ASSERT_GT(o.success, 0.0);
  EXPECT_NEAR(o.success - o.LastDeath(), 12.0, 0.1);
  EXPECT_LT(o.failed, 0.0);
  EXPECT_LT(o.timesUp, 0.0);

  // The end camera circled the street between the cut and the dialog.
  EXPECT_GT((orbitEnd - orbitStart).magnitude(), 1.0f);
  EXPECT_LT((cameraEnd - orbitEnd).magnitude(), 2.0f);

  // Progress saved for build index 11, and Level9 open in the level list.
  EXPECT_TRUE(Has(world, "pref", "Missio1_levelOpen = 9 (int)"));
  ASSERT_EQ(world.activeSceneName(), "LevelSelection");
  EXPECT_TRUE(world.Find("Level9")->GetComponent<eng::Button>()->IsInteractable());
}

TEST(MissionEndsPlaythrough, TheClockRunsOutOnTheStandingCarAndNothingIsSaved) {
  eng::World world;
  const scenetest::MissionRun o = scenetest::PlayMission(world, "timeup.txt", "Level7", {});
  EXPECT_EQ(o.errors, 0) << o.err;
  ASSERT_GT(o.timesUp, 0.0);
  EXPECT_NEAR(o.timesUp, 300.0, 0.2);
  EXPECT_LT(o.success, 0.0);
  EXPECT_LT(o.failed, 0.0);
  EXPECT_LT(o.defeat, 0.0);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_FALSE(world.trace().Contains("pref", "Missio1_levelOpen"));
}

TEST(MissionEndsPlaythrough, TheFightersCatchTheFleeingCivilianAndTheMissionFails) {
  eng::World world;
  const scenetest::MissionRun o =
      scenetest::PlayMission(world, "civilian.txt", "Level9", {"Gangster1_Fighter", "Gangster2_Fighter"});
  EXPECT_EQ(o.errors, 0) << o.err;
  ASSERT_GT(o.failed, 0.0);
  EXPECT_LT(o.success, 0.0);
  EXPECT_LT(o.defeat, 0.0);
  EXPECT_TRUE(o.died.empty());
  eng::GameObject* civilian = world.Find("Civilian");
  ASSERT_NE(civilian, nullptr);
  EXPECT_EQ(civilian->GetComponent<eng::Animator>()->currentState(), "zombie_death");
  EXPECT_FALSE(civilian->GetComponent<eng::Animator>()->enabled());
  EXPECT_FALSE(world.Find("RunCivilian"));  // the trigger fired once and went off
  EXPECT_FALSE(world.trace().Contains("pref", "Missio1_levelOpen"));
}

TEST(MissionEndsPlaythrough, TheRobotShootsTheCiviliansChasersAndASideStreetGunmanAndTheNextGroupOpens) {
  eng::World world;
  const std::vector<std::string> watched = {"Gangster1_Fighter", "Gangster2_Fighter", "Gangster1_fire"};
  double chaseFrom = -1;
  bool fightersChased = false, civilianDown = false;
  auto more = [&] {
    if (world.activeSceneName() != "Level9") return;
    if (chaseFrom < 0 && !world.Find("RunCivilian")) chaseFrom = eng::Time::time();
    civilianDown |= world.Find("Civilian")->GetComponent<eng::Animator>()->currentState() == "zombie_death";
    for (const char* name : {"Gangster1_Fighter", "Gangster2_Fighter"})
      if (eng::GameObject* f = world.Find(name))
        fightersChased |= !DeadEnemy(f) && f->GetComponent<thegoal_qx08>()->enabled();
  };
  const scenetest::MissionRun o = scenetest::PlayMission(world, "civilian_won.txt", "Level9", watched, more);
  EXPECT_EQ(o.errors, 0) << o.err;

  // Both chasers fell on the run, the gunman later; the civilian lives.
  ASSERT_GT(chaseFrom, 0.0);
  EXPECT_TRUE(fightersChased);
  ASSERT_EQ(o.died.size(), 3u);
  EXPECT_GT(o.died.at("Gangster1_Fighter"), chaseFrom);
  EXPECT_GT(o.died.at("Gangster2_Fighter"), chaseFrom);
  EXPECT_EQ(o.LastDeath(), o.died.at("Gangster1_fire"));
  EXPECT_FALSE(civilianDown);
  ExpectKillCountWin(o);

  // The last level of the first group: the second group opens on the
  // mission-group screen, the third stays shut.
  EXPECT_TRUE(Has(world, "pref", "Missio1_levelOpen = 10 (int)"));
  EXPECT_TRUE(Has(world, "pref", "MissionOpen = 2 (int)"));
  ExpectGroupsOpenTo(world, 2);
}

TEST(MissionEndsPlaythrough, AfterTheDropTheRobotShootsThreeSideStreetGangstersAndTheThirdGroupOpens) {
  eng::World world;
  eng::PlayerPrefs::SetInt("MissionOpen", 2);  // the first group's Level9 won
  double dialog = -1;
  auto more = [&] {
    if (world.activeSceneName() == "Level9" && dialog < 0 && world.Find("DropStartDialog")) dialog = eng::Time::time();
  };
  const std::vector<std::string> sideStreet = {"Gangster1_Fighter", "Gangster1_fire", "Gangster1_Axeman",
                                               "Gangster1_AxemanG4"};
  const scenetest::MissionRun o = scenetest::PlayMission(world, "drop_won.txt", "Level9", sideStreet, more);
  EXPECT_EQ(o.errors, 0) << o.err;
  EXPECT_GT(dialog, 0.0) << "the car landed";

  // The fighter, the gunman and the axe man fell, in that order; the stick
  // man was never in the line of fire.
  ASSERT_EQ(o.died.size(), 3u);
  ASSERT_FALSE(o.died.count("Gangster1_AxemanG4"));
  EXPECT_LT(o.died.at("Gangster1_Fighter"), o.died.at("Gangster1_fire"));
  EXPECT_LT(o.died.at("Gangster1_fire"), o.died.at("Gangster1_Axeman"));
  ExpectKillCountWin(o);

  // The car missions' last level: their progress, and the third group open.
  EXPECT_TRUE(Has(world, "pref", "SelectedPlayer = 1 (int)"));
  EXPECT_TRUE(Has(world, "pref", "Missio2_levelOpen = 10 (int)"));
  EXPECT_TRUE(Has(world, "pref", "MissionOpen = 3 (int)"));
  ExpectGroupsOpenTo(world, 3);
}
