#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "combat/MeleeContacts.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "missions/thegoal_qx08.h"
#include "player/RobotHealth.h"
#include "scenes/Builds.h"
#include "MissionRun.h"
#include "ScriptFiles.h"

namespace {
std::vector<double> TimesOf(const eng::Trace& trace, const std::string& kind, const std::string& text) {
  std::vector<double> times;
  for (const eng::TraceEvent& e : trace.events())
    if (e.kind == kind && e.text == text) times.push_back(e.time);
  return times;
}

// When each step of the engagement was first seen, sampled after every frame.
struct Seen {
  double armed = -1, axeLive = -1, following = -1, lastInZone = -1, defeated = -1;
  bool armedBeforeAxe = false, onMesh = false, passedGunman = false;
  float axemanStartZ = 0, axemanEndZ = 0;
};
}  // namespace

TEST(GangstersPlaythrough, TheRobotArmsAndPassesAnAxeManWhoFollowsAndAWakenedGunmanWearsItDown) {
  const std::string script = scenetest::ReadPlaythrough("gangsters.txt");
  ASSERT_FALSE(script.empty());
  eng::World world;
  scenetest::StartBuild(world, "city");

  Seen seen;
  bool first = true;
  auto sample = [&] {
    eng::GameObject* player = world.FindWithTag("Player");
    eng::GameObject* axeman = world.Find("Gangster1_Axeman");
    eng::GameObject* gunman = world.Find("Gangster1_fire");
    if (!player || !axeman || !gunman) return;
    const double now = eng::Time::time();
    const eng::Vector3 robot = player->transform().position();
    if (first) seen.axemanStartZ = axeman->transform().position().z;
    first = false;
    seen.axemanEndZ = axeman->transform().position().z;
    seen.onMesh |= axeman->GetComponent<eng::NavAgent>()->isOnNavMesh();
    eng::GameObject* axe = world.Find("Axe2");
    if (seen.armed < 0 && axeman->GetComponent<AgainFight>()->enabled()) {
      seen.armed = now;
      seen.armedBeforeAxe = axe == nullptr;
    }
    if (seen.axeLive < 0 && axe && axe->GetComponent<eng::CapsuleCollider>()->enabled()) seen.axeLive = now;
    if (seen.following < 0 && axeman->GetComponent<thegoal_qx08>()->enabled()) seen.following = now;
    if (eng::GameObject* zone = world.Find("Walk active_gangster2_axeman")) {
      eng::Bounds b = zone->GetComponent<eng::BoxCollider>()->bounds();
      if (std::abs(robot.x - b.center.x) < b.extents.x + 0.5f && std::abs(robot.z - b.center.z) < b.extents.z + 0.5f)
        seen.lastInZone = now;
    }
    seen.passedGunman |= robot.z > gunman->transform().position().z;
    if (seen.defeated < 0 && player->GetComponent<RobotHealth>()->defeated()) seen.defeated = now;
  };
  const scenetest::ScriptOutcome played = scenetest::PlayScript(world, script, sample);
  EXPECT_EQ(played.errors, 0) << played.err;
  const eng::Trace& trace = world.trace();

  // The punch arms him; the touch draws the axe, harmless for its first 2 s.
  EXPECT_TRUE(seen.armedBeforeAxe);
  const std::vector<double> axeOut = TimesOf(trace, "object", "Axe2 on");
  ASSERT_EQ(axeOut.size(), 1u);
  EXPECT_GT(axeOut[0], seen.armed);
  EXPECT_NEAR(seen.axeLive - axeOut[0], 2.0, 0.02);
  EXPECT_TRUE(trace.Contains("object", "Walk active_gangster2_axeman on"));

  // He follows 2 s after the robot left his follow zone, walking the streets' mesh.
  ASSERT_GT(seen.following, 0.0);
  EXPECT_NEAR(seen.following - seen.lastInZone, 2.0, 0.1);  // the exit shows a step or so later
  eng::GameObject* axeman = world.Find("Gangster1_Axeman");
  EXPECT_EQ(axeman->GetComponent<eng::Animator>()->currentState(), "walking_inPlace");
  EXPECT_TRUE(seen.onMesh);
  EXPECT_GT(seen.axemanEndZ, seen.axemanStartZ + 5.0f);

  // The gunman slept until the robot flew into his zone, then fired at his
  // rate, never faster, and his shots wore the robot down.
  EXPECT_TRUE(seen.passedGunman);
  const std::vector<double> woke = TimesOf(trace, "object", "Gangster1_firehit off");
  ASSERT_EQ(woke.size(), 1u);
  const std::vector<double> shots = TimesOf(trace, "object", "flash on");
  ASSERT_GE(shots.size(), 10u);
  EXPECT_GT(shots[0], woke[0]);
  EXPECT_LE(shots[0], woke[0] + 1.0 / 30.0 + 1e-6);
  for (size_t i = 1; i < shots.size(); ++i) {
    EXPECT_GE(shots[i] - shots[i - 1], 0.5 - 1e-6);
    EXPECT_LE(shots[i] - shots[i - 1], 0.5 + 1.0 / 60.0 + 1e-6);
  }
  EXPECT_GE(TimesOf(trace, "object", "flash off").size() + 1, shots.size());  // the last may still be up
  EXPECT_LE(world.FindAllWithTag("bolt").size(), 13u);  // each shot goes 6 s after it starts
  ASSERT_GE(seen.defeated, 0.0);
  EXPECT_GT(seen.defeated, shots[8]);  // the tenth bolt, fired after the ninth flash, lands
  EXPECT_FALSE(trace.Contains("log", "missing reference"));
}

// At the frame rates the campaigns are compared at, too.
class EngagementPlaythrough : public ::testing::TestWithParam<int> {};

TEST_P(EngagementPlaythrough, FromTheMenusTheRobotShootsTheAxeManAndTheGunmanDownAndOpensLevelsThreeAndFour) {
  eng::World world;
  const scenetest::MissionRun o =
      scenetest::PlayMissionScript(world, scenetest::ReadPlaythrough("engagement.txt"), "Level2",
                                   {"Gangster1_Axeman", "Gangster1_fire"}, {}, 1.0f / static_cast<float>(GetParam()));
  scenetest::ExpectWonByKills(o, 2);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen"), 3);
  scenetest::ExpectListOpensTo(world, 4);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, EngagementPlaythrough, ::testing::Values(60, 30, 120));
