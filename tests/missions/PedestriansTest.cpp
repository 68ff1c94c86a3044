/*
 * Drives pedestrian scripts in a small simulated world and checks what they switch, turn, move or
 * remove. The tests build bare objects, attach one script, then move kinematic bodies into trigger
 * boxes or place obstacles in front of probes, run a few frames and read back active flags,
 * transforms and the log. Street supplies the world and the body builders; Bumped adds a walking
 * civilian wired to his stop zone. Time passes when a test runs frames, so a change to a position
 * or flag needs frames after it before the scripts can answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/CharterScript.h"
#include "missions/CivilianOnHit.h"
#include "missions/Civiliancontroller.h"
#include "missions/PedestrianProbes.h"
#include "missions/PedestrianSwaps.h"
#include "scenes/LevelScaffold.h"
#include "shell/GameDialogs_qx08.h"

namespace {

constexpr float kDt = 0.02f;

struct Street : ::testing::Test {
  eng::World world;
  void Frames(int n) { world.RunFrames(n, kDt); }
  // Rounds to the nearest whole frame of 0.02 s, so 10.5 s becomes 525 frames.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kDt))); }

  // A body of `name` and `tag` that tests drive by its transform.
  eng::GameObject& Walker(const std::string& name, const char* tag, const eng::Vector3& at) {
    eng::GameObject& o = world.CreateObject(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    // Kinematic, so gravity and contacts leave the body where the test puts it. The walker also
    // brings the rigidbody to the meeting, as the boxes from Trigger() have none.
    o.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    o.AddComponent<eng::SphereCollider>()->setRadius(0.5f);
    return o;
  }
  // A cube centred on `at`, with `size` as its full edge: size 4 reaches 2 units to each side.
  eng::GameObject& Trigger(const std::string& name, const eng::Vector3& at, float size) {
    eng::GameObject& o = world.CreateObject(name);
    o.transform().setPosition(at);
    auto* box = o.AddComponent<eng::BoxCollider>();
    box->setSize({size, size, size});
    box->setIsTrigger(true);
    return o;
  }
};

// A civilian walking his loop towards +z, with the trigger around him.
struct Bumped : Street {
  eng::GameObject* man = nullptr;
  CharterScript* walk = nullptr;
  eng::Animator* anim = nullptr;
  eng::GameObject* zone = nullptr;
  // Wires the civilian in dependency order: the path exists before the walk script refers to it,
  // and the zone is built and parented while he is still at the origin, so it stays centred on him
  // as he walks. Waypoint w1 lies ahead at z = 100 and w2 at his start.
  Bumped() {
    eng::GameObject& path = world.CreateObject("Loop");
    world.CreateObject("w1", &path.transform()).transform().setPosition({0, 0, 100});
    world.CreateObject("w2", &path.transform()).transform().setPosition({0, 0, 0});
    man = &world.CreateObject("Civilian");
    auto* body = man->AddComponent<eng::Rigidbody>();
    body->setUseGravity(false);
    // With gravity off and every axis frozen, physics cannot shove him, so a change of position in
    // these tests comes from a script.
    body->setConstraints(eng::kFreezeAll);
    man->AddComponent<eng::CapsuleCollider>();
    anim = man->AddComponent<eng::Animator>();
    walk = man->AddComponent<CharterScript>();
    walk->speed = 2.0f;
    walk->pathsGiven = &path;
    zone = &Trigger("Walkactive", {}, 6.0f);
    zone->transform().SetParent(&man->transform());
    zone->AddComponent<Walkactive>();
    // Starts switched off, so finding it active later proves that a bump turned it on.
    zone->SetActive(false);
    man->AddComponent<Civiliancontroller>()->walkactive = zone;
  }
  // Touches him from the front for two frames and vanishes. The sphere of radius 0.5 sits 0.8
  // ahead, so its near side is 0.3 from his centre. The last frame gives the removal time to take
  // effect before the caller checks anything.
  void Bump(const char* tag) {
    eng::GameObject& bumper = Walker("Bumper", tag, man->transform().position() + eng::Vector3(0, 0, 0.8f));
    Frames(2);
    eng::Destroy(&bumper);
    Frames(1);
  }
};

TEST_F(Bumped, AStrangersBumpChangesNothing) {
  Frames(2);
  Bump("traffic");
  EXPECT_TRUE(walk->enabled());
  EXPECT_FALSE(zone->activeSelf());
}

TEST_F(Bumped, ThePlayersBumpStopsHimUntilThePlayerLeavesHisZone) {
  struct Case {
    double stay;
    bool turned;
  };
  for (const Case c : {Case{3.0, false}, Case{10.5, true}}) {
    SCOPED_TRACE(c.stay);
    // The second case inherits the man from the first, so his walk and heading are put back before
    // the new bump.
    walk->setEnabled(true);
    man->transform().setRotation({});
    Frames(2);
    const eng::Vector3 player = man->transform().position() + eng::Vector3(1.5f, 0, 0);
    eng::GameObject& robot = Walker("char_shadow", "Player", player);
    // The standing player must not cause the contact himself. His collider stays off until Bump()
    // is done, which leaves the short-lived bumper as the body that stops the man.
    robot.GetComponent<eng::SphereCollider>()->setEnabled(false);
    Bump("Player");
    EXPECT_FALSE(walk->enabled());
    EXPECT_TRUE(anim->GetBool("Ignore"));
    ASSERT_TRUE(zone->activeSelf());
    robot.GetComponent<eng::SphereCollider>()->setEnabled(true);  // the player stands in his zone
    const eng::Vector3 stopped = man->transform().position();
    Seconds(c.stay);
    EXPECT_FALSE(walk->enabled());
    // Comparing the test result with c.turned covers both directions: 270 within half a degree is
    // required in the long case and forbidden in the short one.
    EXPECT_EQ(std::abs(man->transform().eulerAngles().y - 270.0f) < 0.5f, c.turned);
    EXPECT_EQ(anim->GetBool("Ignore"), !c.turned);
    if (!c.turned) {
      EXPECT_NEAR((man->transform().position() - stopped).magnitude(), 0.0f, 1e-3f);
    }
    // Far outside the 6-unit zone, so the next frames register his leaving.
    robot.transform().setPosition({0, 0, -300});
    Frames(2);
    EXPECT_TRUE(walk->enabled());
    EXPECT_FALSE(anim->GetBool("Ignore"));
    EXPECT_FALSE(zone->activeSelf());
    // No routine left pending turns him aside afterwards.
    bool turnedLater = false;
    // 500 frames are 10 s. After the 3 s stay that reaches 13 s past the bump, beyond the 10.5 s
    // at which the other case finds him turned, so a leftover timer would show up here. The |=
    // keeps a turn seen in a single frame.
    for (int i = 0; i < 500; ++i) {
      Frames(1);
      turnedLater |= std::abs(man->transform().eulerAngles().y - 270.0f) < 0.5f;
    }
    EXPECT_FALSE(turnedLater);
    eng::Destroy(&robot);
    Frames(1);
  }
}

TEST_F(Street, ASwapPairShowsTheOtherOfItsTwoByTheArrivingName) {
  struct Case {
    const char* pair;
    const char* toSecond;
    const char* toFirst;
  };
  const Case cases[] = {
      {"CivSecurityColliders", "Security_officer_Male01", "Security_officer_Male02"},
      {"Civilian1Colliders", "Civilian5", "Civilian_Male01-2"},
      {"Civilian3Colliders", "Civilian_Male03", "Civilian_Male03-2"},
      {"Male4Colliders", "Civilian40", "Civilian4"},
      {"MotherColliders", "Civilian_Mother", "Civilian_Mother2"},
      {"SalesmanCollider", "Model_M_Salesman", "Model_M_Salesman2"},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    // Zones of earlier cases stay in the world; 50 units between them keeps a walker from touching
    // two.
    x += 50;
    eng::GameObject& zone = Trigger(c.pair, {x, 0, 0}, 4.0f);
    eng::GameObject& a = world.CreateObject("A");
    eng::GameObject& b = world.CreateObject("B");
    b.SetActive(false);
    eng::Ref<eng::GameObject>*first = nullptr, *second = nullptr;
    const std::string n = c.pair;
    // The six classes name their two fields differently, so this stores the addresses of whichever
    // pair it is given and the rest of the loop can treat all classes alike.
    auto bind = [&](auto* swap, auto& f, auto& s) {
      (void)swap;
      first = &f;
      second = &s;
    };
    if (n == "CivSecurityColliders") {
      auto* p = zone.AddComponent<CivSecurityColliders>();
      bind(p, p->Officer1, p->Officer2);
    } else if (n == "Civilian1Colliders") {
      auto* p = zone.AddComponent<Civilian1Colliders>();
      bind(p, p->Civilian1, p->Civilian2);
    } else if (n == "Civilian3Colliders") {
      auto* p = zone.AddComponent<Civilian3Colliders>();
      bind(p, p->Civilian1, p->Civilian2);
    } else if (n == "Male4Colliders") {
      auto* p = zone.AddComponent<Male4Colliders>();
      bind(p, p->Male1, p->Male2);
    } else if (n == "MotherColliders") {
      auto* p = zone.AddComponent<MotherColliders>();
      bind(p, p->Mother1, p->Mother2);
    } else {
      auto* p = zone.AddComponent<SalesmanCollider>();
      bind(p, p->Saleman1, p->Saleman2);
    }
    *first = &a;
    *second = &b;
    struct Step {
      const char* name;
      bool firstShown;
    };
    // The order matters, since each step starts from the state the last one left: a stranger
    // changes nothing, the second's name swaps, the same name again must not swap back, and the
    // first's name restores the start.
    for (Step s : {Step{"Passer-by", true}, Step{c.toSecond, false}, Step{c.toSecond, false}, Step{c.toFirst, true}}) {
      // Starts 20 units off, well clear of the zone's face at 2, so that the move below is a real
      // entry and not a body created inside the trigger.
      eng::GameObject& walker = Walker(s.name, "Untagged", {x, 0, 20});
      Frames(2);
      walker.transform().setPosition({x, 0, 0});
      Frames(2);
      EXPECT_EQ(a.activeSelf(), s.firstShown) << s.name;
      EXPECT_EQ(b.activeSelf(), !s.firstShown) << s.name;
      eng::Destroy(&walker);
      Frames(1);
    }
  }
}

TEST_F(Street, TheControlsStayHiddenUntilASalesmanArrives) {
  scenes::LevelParts parts = scenes::BuildLevelScaffold(world, false);
  eng::GameObject& zone = Trigger("SalesDesk", {0, 0, 0}, 4.0f);
  auto* desk = zone.AddComponent<CivilianOnHit>();
  eng::GameObject* civilians[4];
  for (int i = 0; i < 4; ++i) civilians[i] = &world.CreateObject("Buyer" + std::to_string(i + 1));
  desk->civilian1 = civilians[0];
  desk->civilian2 = civilians[1];
  desk->civilian3 = civilians[2];
  desk->civilian4 = civilians[3];
  eng::GameObject& enter = world.CreateObject("Enterbutton");
  desk->Enterbutton = &enter;
  Frames(2);
  EXPECT_FALSE(parts.hub->GameControls->activeSelf());
  EXPECT_FALSE(parts.hub->timebg->activeSelf());
  // One visit by a body of the given name, from outside to the centre. It is destroyed afterwards
  // so that the next arrival is alone in the trigger.
  auto arrive = [&](const char* name) {
    eng::GameObject& salesman = Walker(name, "Untagged", {0, 0, 20});
    Frames(2);
    salesman.transform().setPosition({});
    Frames(2);
    eng::Destroy(&salesman);
    Frames(1);
  };
  arrive("Model_M_Salesman");  // none of the four
  EXPECT_FALSE(parts.hub->GameControls->activeSelf());
  arrive("Model_M_Salesman3");
  EXPECT_FALSE(civilians[2]->activeSelf());
  EXPECT_TRUE(enter.activeSelf());
  EXPECT_TRUE(parts.hub->GameControls->activeSelf());
  EXPECT_TRUE(parts.hub->timebg->activeSelf());
  // The first salesman differs from the third: he takes the Enter button away again. Buyer 2 must
  // stay, showing that an arrival hides its own buyer and not the others.
  arrive("Model_M_Salesman1");
  EXPECT_FALSE(enter.activeSelf());
  EXPECT_FALSE(civilians[0]->activeSelf());
  EXPECT_TRUE(civilians[1]->activeSelf());
}

TEST_F(Street, TheProbesSidestepCarsOnLayerEightAndRemoveAGirlAgainstAWallOnHerLeft) {
  // Sidestep: an obstacle off layer 8 is no car; one on it moves him along +X.
  eng::GameObject& man = world.CreateObject("Human");
  auto* probe = man.AddComponent<HumanGroup2Script>();
  probe->movementSpeed = 1.0f;
  eng::GameObject& block = world.CreateObject("Block");
  block.transform().setPosition({0, 0, 20});
  block.AddComponent<eng::BoxCollider>()->setSize({1, 1, 1});
  Frames(5);
  EXPECT_FLOAT_EQ(man.transform().position().x, 0.0f);
  EXPECT_TRUE(world.trace().Contains("log", "Car not found"));
  block.setLayer(HumanGroup2Script::kCarLayer);
  Frames(5);
  // The bar of 0.05 is half of what one unit a second gives in five frames, 5 x 0.02 = 0.1.
  EXPECT_GT(man.transform().position().x, 0.05f);
  EXPECT_TRUE(world.trace().Contains("log", "Car Found2"));

  // The left ray goes first: a wall 0.3 to her left removes her, though the
  // right one is nearer still.
  eng::GameObject& girl = world.CreateObject("LittleGirl");
  // 50 units up, out of the way of the man and the block used above.
  girl.transform().setPosition({0, 50, 0});
  girl.AddComponent<LitteGirlScript>();
  eng::GameObject& left = world.CreateObject("LeftWall");
  // The wall is 1 wide, so its near face is at -0.8 + 0.5 = -0.3; the right wall's is at 0.7 - 0.5
  // = 0.2.
  left.transform().setPosition({-0.8f, 50, 0});
  left.AddComponent<eng::BoxCollider>()->setSize({1, 4, 4});
  eng::GameObject& right = world.CreateObject("RightWall");
  right.transform().setPosition({0.7f, 50, 0});
  right.AddComponent<eng::BoxCollider>()->setSize({1, 4, 4});
  Frames(2);
  // Looked up by name because `girl` may no longer refer to a living object.
  EXPECT_EQ(world.Find("LittleGirl"), nullptr);
}

}  // namespace
