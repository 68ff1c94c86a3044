#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/Enemyrobothealthbar.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "missions/CheckpointController.h"
#include "missions/MiniMapController.h"
#include "scenes/Builds.h"

TEST(CityStreets, EveryLevelHasItsMeshGatesMinimapAndGangstersOnTheMesh) {
  eng::World world;
  world.SetBuild(scenes::MakeBuild("city"));
  for (int index = 4; index < world.build().count(); ++index) {
    SCOPED_TRACE(world.build().scenes[static_cast<size_t>(index)].name);
    ASSERT_TRUE(world.LoadSceneNow(index));
    world.RunFrames(2, 0.02f);
    EXPECT_TRUE(world.System<eng::NavWorld>().hasMesh());
    auto* gates = world.FindWithTag("MainCamera")->GetComponent<CheckpointController>();
    ASSERT_NE(gates, nullptr);
    EXPECT_EQ(CheckpointController::currentcheckpoint, 0);
    EXPECT_TRUE(world.Find("Gate1"));
    EXPECT_FALSE(world.Find("Gate2"));
    ASSERT_NE(world.Find("MiniMap"), nullptr);
    // The gangsters' agents (the robot's own stays off until it walks to a car).
    std::vector<eng::NavAgent*> agents;
    for (eng::NavAgent* a : world.FindObjectsOfType<eng::NavAgent>())
      if (a->enabled()) agents.push_back(a);
    ASSERT_GE(agents.size(), 2u);
    for (eng::NavAgent* a : agents) EXPECT_TRUE(a->isOnNavMesh()) << a->name();
    // The robot, every gangster and enemy robot have their icon, and no other scene's icons linger.
    const size_t robots = world.FindObjectsOfType<Enemyrobothealthbar>().size();
    EXPECT_EQ(MiniMapController::mapObjects.get().size(), agents.size() + robots + 1);
  }
}

// The side-street patrollers walk their whole rounds, leg after leg and
// round after round, at each frame rate: the men stand on the mesh a little
// above the ground, and their follower moves on only within its reach of a
// waypoint in all three axes.
class SideStreetPatrol : public ::testing::TestWithParam<int> {};

TEST_P(SideStreetPatrol, EachPatrollerWalksEveryLegOfHisRoundAgainAndAgain) {
  struct Round {
    const char* man;
    const char* path;
    std::vector<int> visits;  // waypoint numbers in the order he reaches them
  };
  std::vector<Round> rounds = {{"Gangster1_fire", "GunmanPath", {}}, {"AxeMan1", "AxemanPath", {}}};
  eng::World world;
  world.SetBuild(scenes::MakeBuild("city"));
  ASSERT_TRUE(world.LoadSceneNow(4));  // Level1
  const float dt = 1.0f / static_cast<float>(GetParam());
  for (int frame = 0; frame < 80 * GetParam(); ++frame) {
    world.RunFrames(1, dt);
    for (Round& r : rounds) {
      const eng::Vector3 at = world.Find(r.man)->transform().position();
      const auto& points = world.Find(r.path)->transform().children();
      for (size_t i = 0; i < points.size(); ++i) {
        const eng::Vector3 to = points[i]->position() - at;
        if (std::hypot(to.x, to.z) < 0.15f &&
            (r.visits.empty() || r.visits.back() != static_cast<int>(i) + 1))
          r.visits.push_back(static_cast<int>(i) + 1);
      }
    }
  }
  // At 2 a second: the gunman's beat (104.7 long) once round and on up its
  // first leg again; the axe man out and back along his short leg every 14 s.
  EXPECT_EQ(rounds[0].visits, (std::vector<int>{1, 2, 3, 1, 2}));
  EXPECT_EQ(rounds[1].visits, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SideStreetPatrol, ::testing::Values(30, 60, 120),
                         [](const auto& info) { return "At" + std::to_string(info.param); });
