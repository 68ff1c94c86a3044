#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Enemyrobothealthbar.h"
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
