#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Rigidbody.h"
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

// A walker crosses the floor through two agents standing on its line: one
// idle, one held by isStopped on its way elsewhere.
TEST_F(NavScene, WalkersSteerAroundAgentsStandingInTheirWay) {
  Load(false);
  eng::NavAgent& idle = AddAgent(w, {0, 0, -1});
  eng::NavAgent& held = AddAgent(w, {0.2f, 0, 2.5f});
  held.SetDestination({10, 0, 2.5f});
  held.setIsStopped(true);
  ASSERT_TRUE(idle.isOnNavMesh() && held.isOnNavMesh());
  agent->SetDestination({0, 0, 6});
  float nearest = 100.0f;
  for (int i = 0; i < 30 * 8; ++i) {
    w.RunFrame(kDt);
    for (const eng::NavAgent* other : {&idle, &held})
      nearest = std::min(nearest, eng::Vector3::Distance(pos(), other->transform().position()));
  }
  EXPECT_GT(nearest, 0.8f);  // went round them, two radii apart less a little
  EXPECT_NEAR(pos().x, 0.0f, 0.2f);
  EXPECT_NEAR(pos().z, 6.0f, 0.5f);  // arrived and braked
  for (const eng::NavAgent* other : {&idle, &held}) EXPECT_EQ(other->velocity(), eng::Vector3::zero());
  EXPECT_LT(eng::Vector3::Distance(idle.transform().position(), {0, 0, -1}), 0.3f);
  EXPECT_LT(eng::Vector3::Distance(held.transform().position(), {0.2f, 0, 2.5f}), 0.3f);
}

// Pushed along the wall by its transform for a while (placed afresh every
// frame), then sent across it: it still keeps out of the wall.
TEST_F(NavScene, MovedAlongTheWallByItsTransformItThenWalksRoundIt) {
  Load(true);
  const eng::Bounds wall = w.Find("wall")->GetComponent<eng::BoxCollider>()->bounds();
  for (int i = 0; i < 20; ++i) {
    agent->transform().setPosition({-2.0f + 0.2f * static_cast<float>(i), 0, -1.2f});
    w.RunFrame(kDt);
  }
  ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
  bool entered = false;
  for (int i = 0; i < 30 * 20 && eng::Vector3::Distance(pos(), {0, pos().y, 6}) > 0.2f; ++i) {
    w.RunFrame(kDt);
    entered = entered || wall.Contains({pos().x, 1.0f, pos().z});
  }
  EXPECT_FALSE(entered);
  EXPECT_NEAR(pos().x, 0.0f, 0.2f);
  EXPECT_NEAR(pos().z, 6.0f, 0.2f);
}

// An agent standing still stays exactly where it is, frame after frame, yet
// one set down overlapping it pushes it aside.
TEST_F(NavScene, AnAgentAtRestStaysPutUntilAnotherOverlapsIt) {
  Load(false);
  eng::NavAgent& idle = AddAgent(w, {2, 0, 0});
  w.RunFor(0.5, kDt);
  const eng::Vector3 spot = idle.transform().position();
  for (int i = 0; i < 60; ++i) {
    w.RunFrame(kDt);
    ASSERT_EQ(idle.transform().position(), spot);
    ASSERT_EQ(idle.velocity(), eng::Vector3::zero());
  }
  ASSERT_TRUE(agent->Warp(spot + eng::Vector3{0.4f, 0, 0}));
  w.RunFor(0.5, kDt);
  const eng::Vector3 pushed = idle.transform().position() - spot;
  EXPECT_LT(pushed.x, -0.1f);  // away from the newcomer
  EXPECT_GT(eng::Vector3::Distance(pos(), idle.transform().position()), 0.9f);  // about two radii apart
}

// Moved by its transform every frame (as a script pushing it would), off the
// mesh and back: placed where it is moved each time, then walks on.
TEST_F(NavScene, MovedByItsTransformTheAgentIsPlacedThereAndWalksOn) {
  Load(false);
  agent->SetDestination({0, 0, 6});
  w.RunFor(0.5, kDt);
  for (int i = 0; i < 30; ++i) {
    const eng::Vector3 to{-3.0f + 0.05f * static_cast<float>(i), 0, -4};
    agent->transform().setPosition(to);
    w.RunFrame(kDt);
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_LT(eng::Vector3::Distance({pos().x, 0, pos().z}, to), 0.05f);  // one frame's start from rest
  }
  agent->transform().setPosition({40, 0, 0});
  w.RunFrame(kDt);
  EXPECT_FALSE(agent->isOnNavMesh());
  agent->transform().setPosition({0, 0, -6});
  w.RunFrame(kDt);
  EXPECT_TRUE(agent->isOnNavMesh());
  w.RunFor(8.0, kDt);
  EXPECT_NEAR(pos().x, 0.0f, 0.2f);
  EXPECT_NEAR(pos().z, 6.0f, 0.2f);
  EXPECT_EQ(w.System<eng::NavWorld>().agentCount(), 1);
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

// A level played again builds from the same ground: the mesh comes back as
// it was, and a change of ground or settings is always built anew.
TEST(NavBuild, BuiltAgainTheMeshFollowsTheGroundAndSettingsOfEachBuild) {
  eng::World w;
  BuildFloor(w, false);
  auto& crate = AddBox(w, "crate", {5, 0.5f, 0}, {1, 1, 1});  // its side at x = 4.5
  auto& nav = w.System<eng::NavWorld>();
  const auto onMesh = [&](eng::Vector3 p) {
    eng::Vector3 hit;
    return nav.SamplePosition(p, 0.1f, hit) && std::fabs(hit.x - p.x) < 0.05f;
  };
  const struct {
    const char* name;
    bool crateOn;
    float radius;
    bool besideTheCrate;  // (3.5, 0, 0) on the mesh
    bool onTheCrate;      // (5, 0, 0)
  } kBuilds[] = {
      {"First", true, 0.5f, true, false},     {"Again", true, 0.5f, true, false},
      {"CrateGone", false, 0.5f, true, true}, {"CrateBack", true, 0.5f, true, false},
      {"WiderAgents", true, 2.0f, false, false}, {"NarrowAgain", true, 0.5f, true, false},
  };
  for (const auto& b : kBuilds) {
    SCOPED_TRACE(b.name);
    crate.setEnabled(b.crateOn);
    nav.settings.agentRadius = b.radius;
    ASSERT_TRUE(nav.Build());
    EXPECT_EQ(onMesh({3.5f, 0, 0}), b.besideTheCrate);
    EXPECT_EQ(onMesh({5, 0, 0}), b.onTheCrate);
  }
}

// Counts who walks through its trigger.
class DoorLog : public eng::Component {
  ENG_COMPONENT(DoorLog)
 public:
  std::vector<std::string> entered;
  void OnTriggerEnter(eng::Collider& other) override { entered.push_back(other.name()); }
};

// A walker with a capsule and a dynamic rigid body 14 m before a door
// trigger, and a loose crate on its way.
struct DoorScene : ::testing::Test {
  eng::World w;
  eng::NavAgent* agent = nullptr;
  eng::Rigidbody* body = nullptr;
  DoorLog* door = nullptr;
  eng::Rigidbody* crate = nullptr;
  void SetUp() override {
    w.SetBuild({"nav", {{"corridor", [this](eng::World& world) {
                           BuildFloor(world, false);
                           auto& doorBox = AddBox(world, "door", {0, 1, 7}, {3, 2, 1});
                           doorBox.setIsTrigger(true);
                           door = doorBox.gameObject().AddComponent<DoorLog>();
                           auto& crateBox = AddBox(world, "crate", {0.2f, 0.5f, -2}, {1, 1, 1});
                           crate = crateBox.gameObject().AddComponent<eng::Rigidbody>();
                           agent = &AddAgent(world, {0, 0, -7});
                           auto* capsule = agent->gameObject().AddComponent<eng::CapsuleCollider>();
                           capsule->setCenter({0, 1, 0});
                           body = agent->gameObject().AddComponent<eng::Rigidbody>();
                         }}}});
    ASSERT_TRUE(w.LoadSceneNow(0));
  }
  eng::Vector3 pos() const { return agent->transform().position(); }
};

TEST_F(DoorScene, AgentWithADynamicBodyWalksToTheDoorAndSetsItOff) {
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->SetDestination({0, 0, 7}));
  bool drivenAtSpeed = false;
  auto walkerIn = [&] { return std::count(door->entered.begin(), door->entered.end(), "walker"); };
  for (int i = 0; i < 30 * 10 && walkerIn() == 0; ++i) {
    w.RunFrame(kDt);
    drivenAtSpeed = drivenAtSpeed || body->velocity().magnitude() > 3.0f;
  }
  ASSERT_EQ(walkerIn(), 1);
  EXPECT_GT(pos().z, 5.0f);
  EXPECT_TRUE(drivenAtSpeed);  // the body reports the agent's velocity
  EXPECT_FALSE(body->isKinematic());
  EXPECT_GT(eng::Vector3::Distance(crate->position(), {0.2f, 0.5f, -2}), 0.3f);  // pushed on its way
  w.RunFor(3.0, kDt);
  EXPECT_NEAR(pos().x, 0.0f, 0.3f);
  EXPECT_NEAR(pos().z, 7.0f, 0.3f);
  eng::Vector3 onMesh;
  ASSERT_TRUE(w.System<eng::NavWorld>().SamplePosition(pos(), 1.0f, onMesh));
  EXPECT_NEAR(pos().y, onMesh.y, 0.05f);  // held on the mesh, not fallen or lifted by the body
}

TEST_F(DoorScene, SwitchedOffAgentHandsTheBodyBackWithItsLastVelocity) {
  agent->SetDestination({0, 0, 7});
  w.RunFor(1.5, kDt);
  const eng::Vector3 last = agent->velocity();
  ASSERT_GT(last.magnitude(), 3.0f);
  agent->setEnabled(false);
  EXPECT_NEAR((body->velocity() - last).magnitude(), 0.0f, 1e-4f);
  const float z = pos().z;
  w.RunFrame(kDt);
  EXPECT_GT(pos().z, z + 0.05f);  // carries on under its own dynamics
  EXPECT_LT(body->velocity().y, 0.0f);  // and gravity acts again
}

}  // namespace

ENG_NO_OPERATIONS(DoorLog, eng::Component)

// Records the tags of the objects that touched it.
class TouchLog : public eng::Component {
  ENG_COMPONENT_NO_OPS(TouchLog, eng::Component)
 public:
  std::vector<std::string> tags;
  void OnCollisionEnter(const eng::Collision& c) override { tags.push_back(c.tag()); }
};

TEST(NavDrivenBody, ADrivenBodyStillMeetsKinematicBodies) {
  eng::World w;
  auto& walker = w.CreateObject("walker");
  auto* rb = walker.AddComponent<eng::Rigidbody>();
  rb->setUseGravity(false);
  walker.AddComponent<eng::SphereCollider>()->setRadius(0.5f);
  walker.AddComponent<eng::NavAgent>();
  auto* log = walker.AddComponent<TouchLog>();
  auto& fist = w.CreateObject("fist");
  fist.setTag("fist");
  fist.transform().setPosition({0, 0, 5});
  fist.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  fist.AddComponent<eng::SphereCollider>()->setRadius(0.3f);
  w.RunFrames(2, 0.02f);
  fist.transform().setPosition({0, 0, 0.6f});
  w.RunFrames(2, 0.02f);
  ASSERT_EQ(log->tags.size(), 1u);
  EXPECT_EQ(log->tags[0], "fist");
}

TEST_F(NavScene, TurningTheObjectEveryFrameDoesNotHoldTheAgentOnTheMesh) {
  Load(false);
  ASSERT_TRUE(agent->isOnNavMesh());
  agent->SetDestination({0, 0, 6});
  for (int i = 0; i < 60; ++i) {
    agent->transform().setRotation(eng::Quaternion::Euler(0, 11.0f * static_cast<float>(i), 0));
    w.RunFrame(kDt);
  }
  EXPECT_GT(pos().z, -1.0f);  // two seconds at its speed, not held at the start
}

// Moved by its transform every frame, along the floor, under a bridge, up on
// its deck and down again: the agent stands each frame on the surface under
// the spot it was set on (the floor under the deck, the deck above it), where
// it was set.
TEST(NavLayers, MovedEveryFrameTheAgentStandsOnTheSurfaceItWasSetOn) {
  eng::World w;
  w.SetBuild({"nav", {{"bridge", [](eng::World& world) {
                         BuildFloor(world, false);
                         AddBox(world, "deck", {0, 3.0f, 0}, {6, 0.4f, 20}).gameObject().AddComponent<eng::NavWalkable>();
                         AddAgent(world, {-10, 0, 0});
                       }}}});
  ASSERT_TRUE(w.LoadSceneNow(0));
  eng::NavAgent* agent = w.FindObjectOfType<eng::NavAgent>();
  w.RunFrames(5, kDt);
  const auto walk = [&](eng::Vector3 from, eng::Vector3 to, float groundY) {
    for (int i = 0; i <= 40; ++i) {
      const eng::Vector3 at = eng::Vector3::Lerp(from, to, static_cast<float>(i) / 40.0f);
      agent->transform().setPosition(at);
      w.RunFrame(kDt);
      const eng::Vector3 p = agent->transform().position();
      ASSERT_TRUE(agent->isOnNavMesh()) << i;
      ASSERT_LT(eng::Vector2::Distance({p.x, p.z}, {at.x, at.z}), 0.05f) << i;
      ASSERT_NEAR(p.y, groundY, 0.3f) << i;
    }
  };
  walk({-10, 0, 0}, {10, 0, 0}, 0.0f);           // across the floor, under the deck
  walk({0, 3.2f, -8}, {0, 3.2f, 8}, 3.2f);       // along the deck
  walk({-10, 0, 5}, {-10, 0, -5}, 0.0f);         // beside it
}
