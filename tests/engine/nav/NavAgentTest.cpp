#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Bounds.h"
#include "engine/time/Time.h"

namespace {

constexpr float kDt = 1.0f / 30;

eng::BoxCollider& AddBox(eng::World& w, const char* name, eng::Vector3 center, eng::Vector3 size) {
  auto& o = w.CreateObject(name);
  o.transform().setPosition(center);
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->setSize(size);
  return *box;
}

// A 30 x 30 floor with its top at y = 0; optionally a wall across the middle.
void BuildFloor(eng::World& w, bool wall) {
  AddBox(w, "floor", {0, -0.5f, 0}, {30, 1, 30}).gameObject().AddComponent<eng::NavWalkable>();
  if (wall) AddBox(w, "wall", {0, 1, 0}, {12, 2, 1});
}

eng::NavAgent& AddAgent(eng::World& w, eng::Vector3 at) {
  auto& o = w.CreateObject("walker");
  o.transform().setPosition(at);
  return *o.AddComponent<eng::NavAgent>();
}

struct NavScene : ::testing::Test {
  eng::World w;
  void Load(bool wall) {
    w.SetBuild({"nav", {{"field", [wall](eng::World& world) {
                           BuildFloor(world, wall);
                           AddAgent(world, {0, 0, -6});
                         }}}});
    ASSERT_TRUE(w.LoadSceneNow(0));
    agent = w.FindObjectOfType<eng::NavAgent>();
  }
  eng::Vector3 pos() const { return agent->transform().position(); }
  eng::NavAgent* agent = nullptr;
};

TEST_F(NavScene, WalksAroundTheWallToItsGoal) {
  Load(true);
  ASSERT_TRUE(w.System<eng::NavWorld>().hasMesh());
  ASSERT_TRUE(agent->isOnNavMesh());
  const eng::Bounds wall = w.Find("wall")->GetComponent<eng::BoxCollider>()->bounds();
  ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
  bool entered = false;
  float widest = 0.0f;
  for (int i = 0; i < 30 * 20 && eng::Vector3::Distance(pos(), {0, pos().y, 6}) > 0.2f; ++i) {
    w.RunFrame(kDt);
    entered = entered || wall.Contains({pos().x, 1.0f, pos().z});
    widest = std::max(widest, std::abs(pos().x));
  }
  EXPECT_FALSE(entered);
  EXPECT_GT(widest, 6.0f);  // went round an end of the wall
  EXPECT_NEAR(pos().x, 0.0f, 0.2f);
  EXPECT_NEAR(pos().z, 6.0f, 0.2f);
  EXPECT_LT(agent->remainingDistance(), 0.2f);
  EXPECT_TRUE(agent->hasPath());
}

TEST_F(NavScene, SwitchedOffStopsAndKeepsItsDestination) {
  Load(false);
  agent->SetDestination({0, 0, 6});
  w.RunFor(1.0, kDt);
  const float z = pos().z;
  EXPECT_GT(z, -5.5f);
  agent->setEnabled(false);
  w.RunFor(1.0, kDt);
  EXPECT_EQ(pos().z, z);
  EXPECT_EQ(agent->velocity(), eng::Vector3::zero());
  EXPECT_EQ(agent->destination(), eng::Vector3(0, 0, 6));
  agent->setEnabled(true);
  w.RunFor(8.0, kDt);
  EXPECT_NEAR(pos().z, 6.0f, 0.2f);
}

TEST_F(NavScene, StoppedFlagAndTimeScaleZeroHoldTheAgent) {
  Load(false);
  agent->SetDestination({0, 0, 6});
  w.RunFor(1.0, kDt);
  eng::Time::setTimeScale(0.0f);
  const eng::Vector3 held = pos();
  w.RunFor(1.0, kDt);
  EXPECT_EQ(pos(), held);
  eng::Time::setTimeScale(1.0f);
  agent->setIsStopped(true);
  w.RunFor(2.0, kDt);  // brakes, then stands
  const eng::Vector3 braked = pos();
  w.RunFor(1.0, kDt);
  EXPECT_NEAR(eng::Vector3::Distance(pos(), braked), 0.0f, 1e-3f);
  agent->setIsStopped(false);
  w.RunFor(8.0, kDt);
  EXPECT_NEAR(pos().z, 6.0f, 0.2f);
}

TEST(NavStraight, WithoutAMeshTheAgentMovesStraight) {
  eng::World w;
  eng::NavAgent& agent = AddAgent(w, {0, 0, 0});
  agent.speed = 2.0f;
  agent.stoppingDistance = 1.0f;
  EXPECT_FALSE(w.System<eng::NavWorld>().hasMesh());
  EXPECT_FALSE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
  w.RunFrames(10, 0.1f);
  EXPECT_NEAR(agent.transform().position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(agent.remainingDistance(), 8.0f, 1e-4f);
  EXPECT_NEAR(agent.velocity().x, 2.0f, 1e-4f);
  w.RunFrames(50, 0.1f);
  EXPECT_NEAR(agent.transform().position().x, 9.0f, 1e-4f);  // held at the stopping distance
}

TEST(NavBuild, NoWalkableGroundLeavesNoMeshAndSaysSo) {
  eng::World w;
  AddBox(w, "crate", {0, 0.5f, 0}, {1, 1, 1});
  EXPECT_FALSE(w.System<eng::NavWorld>().Build());
  EXPECT_FALSE(w.System<eng::NavWorld>().hasMesh());
  EXPECT_TRUE(eng::Log::Contains("Navigation: no walkable geometry"));
}

TEST(NavBuild, TriggersAndSwitchedOffGroundAreLeftOut) {
  eng::World w;
  BuildFloor(w, false);
  AddBox(w, "zone", {0, 1, 0}, {12, 2, 12}).setIsTrigger(true);
  auto& nav = w.System<eng::NavWorld>();
  ASSERT_TRUE(nav.Build());
  eng::Vector3 hit;
  EXPECT_TRUE(nav.SamplePosition({0, 0, 0}, 0.5f, hit));  // the trigger carved nothing
  w.Find("floor")->GetComponent<eng::BoxCollider>()->setEnabled(false);
  EXPECT_FALSE(nav.Build());
}

}  // namespace
