/*
 * Loads the helicopter and jet levels of the screens build directly and checks, with a physics
 * ray, that each enemy craft halts where the launcher points. Enemy movement depends on the static
 * isMissionStarted, so the first test sets it by hand and the second leaves it alone and expects
 * nobody to move.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/EnemyController.h"
#include "combat/MoveTowards.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "modes/startmission_qx08.h"
#include "scenes/Builds.h"

namespace {

struct Level {
  const char* scene;
  const char* target;
};
constexpr Level kLevels[] = {{"Heli1", "EnemyCraft1"}, {"Heli2", "EnemyCraft1"}, {"Heli3", "EnemyCraft1"},
                             {"Heli4", "EnemyCraft1"}, {"jet1", "EnemyJet1"},   {"jet2", "EnemyJet1"},
                             {"jet3", "EnemyJet1"},    {"jet4", "EnemyJet1"}};

// The first object on the launcher's line of fire.
std::string OnTheLineOfFire(eng::World& world) {
  eng::Transform& aim = world.Find("Aim")->transform();
  eng::RaycastHit hit;
  // A miss gives an empty name, which equals no target in the table.
  return eng::Physics::Raycast(aim.position(), aim.forward(), hit) ? hit.gameObject->name() : "";
}

TEST(ShootingLevelsScene, EachLevelsEnemyCraftStopsOnTheLineOfFireOnceTheMissionHasStarted) {
  for (const Level& l : kLevels) {
    SCOPED_TRACE(l.scene);
    eng::World world;
    world.SetBuild(scenes::MakeBuild("screens"));
    startmission_qx08::isMissionStarted = true;  // as after the cut-scene
    ASSERT_TRUE(world.LoadSceneNow(world.build().IndexOf(l.scene)));
    // 600 steps of 0.02 s, which has to be enough for every craft in the table to reach its stop.
    world.RunFor(12.0, 0.02f);
    eng::GameObject* target = world.Find(l.target);
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->GetComponent<MoveTowards>()->isMove) << "at its stop";
    EXPECT_EQ(OnTheLineOfFire(world), l.target);
    EXPECT_EQ(world.FindWithTag("Player")->transform().Find("BulletFirePoint") != nullptr, true);
  }
}

TEST(ShootingLevelsScene, WithoutTheCutSceneTheEnemiesHoldStill) {
  eng::World world;
  world.SetBuild(scenes::MakeBuild("screens"));
  ASSERT_TRUE(world.LoadSceneNow(world.build().IndexOf("Heli1")));
  // One frame runs before the positions are noted, so placement done on the first frame is not
  // taken for movement.
  world.RunFrames(1, 0.02f);
  const eng::Vector3 craftAt = world.Find("EnemyCraft1")->transform().position();
  const eng::Vector3 gunmanAt = world.Find("gangester")->transform().position();
  world.RunFor(5.0, 0.02f);
  EXPECT_EQ(world.Find("EnemyCraft1")->transform().position(), craftAt);
  EXPECT_EQ(world.Find("gangester")->transform().position(), gunmanAt) << "the gunman never walks to his stance";
}

}  // namespace
