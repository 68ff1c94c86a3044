/*
 * Places the robot in the swat's zone in Level6 of the city build, then takes it out again.
 * Inside, lookatplayer is on, the swat's own Animator is off and the gun's Mover starts after a
 * delay; outside, the gun stops and the Animator returns.
 */
#include <gtest/gtest.h>

#include "combat/Mover.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "scenes/Builds.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

TEST(SwatPostScene, TheRobotWalkingIntoTheSwatZoneOfLevelSixDrawsHisFireUntilItLeaves) {
  eng::World world;
  world.SetBuild(scenes::MakeBuild("city"));
  world.LoadSceneNow(9);
  world.RunFrame(kFrame);
  ASSERT_TRUE(eng::PressButton(world, "PlayGamee"));
  world.RunFor(0.2, kFrame);
  ASSERT_TRUE(eng::PressButton(world, "playbtn"));
  world.RunFor(0.5, kFrame);
  eng::GameObject* swat = world.FindWithTag("enemy1");
  ASSERT_NE(swat, nullptr);
  eng::GameObject* zone = world.Find("enemyhitfireswat1");
  ASSERT_NE(zone, nullptr);
  auto* gun = world.FindWithTag("Enemy1_hit_fire")->GetComponent<Mover>();
  auto* robot = world.FindWithTag("Player")->GetComponent<eng::Rigidbody>();
  // Noted before the move, as the place outside the zone to return to.
  const eng::Vector3 start = robot->position();

  robot->setPosition(zone->transform().position());
  world.RunFor(0.3, kFrame);
  EXPECT_TRUE(swat->GetComponent<lookatplayer>()->enabled());
  EXPECT_FALSE(swat->GetComponent<eng::Animator>()->enabled());
  EXPECT_TRUE(world.FindWithTag("fire_swat1")->GetComponent<eng::Animator>()->enabled());
  // Still off 0.3 s after entry and on by 0.7 s, so the first shot is held back.
  EXPECT_FALSE(gun->enabled());
  world.RunFor(0.4, kFrame);
  EXPECT_TRUE(gun->enabled());
  EXPECT_NE(world.Find("EnemyShot(Clone)"), nullptr) << "he fires at the robot";

  robot->setPosition(start);
  world.RunFor(0.2, kFrame);
  EXPECT_FALSE(gun->enabled());
  EXPECT_TRUE(swat->GetComponent<eng::Animator>()->enabled());
}
