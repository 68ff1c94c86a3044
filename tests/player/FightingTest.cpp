/*
 * Drives the robot's punches, its gun, the bolts it fires, a trigger zone that swaps two models
 * for a jump, and a small class of animator switches, in simulated worlds that move only when
 * frames are run. A test acts through a method or a pointer event, then steps the clock to just
 * before a deadline and onto it, which pins the change to one 0.02 s frame. The punch and bolt
 * tests share the RobotLevel scene; the jump zone and the switches build smaller worlds of their
 * own.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventTrigger.h"
#include "player/AttackAnimation.h"
#include "player/Shoot.h"
#include "player/playerfiremover.h"
#include "player/playerjump.h"
#include "tests/player/RobotLevel.h"

using eng::Vector3;

namespace {
eng::Animator& AnimatorOf(eng::GameObject& o) { return *o.GetComponent<eng::Animator>(); }
}  // namespace

TEST_F(RobotLevel, EitherPunchHandsOverToTheFightingModelForSixTenthsOfASecond) {
  struct Row {
    bool second;
    const char* state;
    const char* sounding;
  };
  // Both rows run in one level, so the second punch also proves that the first handed everything
  // back. The numbers cross over: Attack1 plays state melle2 with the sound on punch1, Attack2
  // plays melle1 with the sound on punch2.
  for (Row r : {Row{false, "melle2", "punch1"}, Row{true, "melle1", "punch2"}}) {
    SCOPED_TRACE(r.state);
    if (r.second)
      robot.shoot->Attack2();
    else
      robot.shoot->Attack1();
    eng::Animator& fighter = AnimatorOf(Obj("FightRobot"));
    EXPECT_TRUE(fighter.enabled());
    EXPECT_EQ(fighter.currentState(), r.state);
    EXPECT_FALSE(AnimatorOf(Obj("robot")).enabled());
    EXPECT_TRUE(Live(robot.shoot->punch1));
    // The second attack arms both fists, the first only punch1.
    EXPECT_EQ(Live(robot.shoot->punch2), r.second);
    EXPECT_EQ(Obj(r.sounding).GetComponent<eng::AudioSource>()->plays().size(), 1u);
    EXPECT_FALSE(Shown("punchButton1"));
    EXPECT_TRUE(Shown("punchButton2"));
    // 29 frames, then one more: the hand-back must fall on frame 30, at 0.6 s.
    Seconds(0.58);
    EXPECT_TRUE(Live(robot.shoot->punch1));
    Seconds(0.02);
    EXPECT_FALSE(Live(robot.shoot->punch1));
    EXPECT_FALSE(Live(robot.shoot->punch2));
    EXPECT_TRUE(Shown("punchButton1"));
    EXPECT_FALSE(Shown("punchButton2"));
    EXPECT_FALSE(fighter.enabled());
    EXPECT_TRUE(AnimatorOf(Obj("robot")).enabled());
  }
}

TEST_F(RobotLevel, TheFireControlRunsABurstOfThreeShotsOrStopsAtTheRelease) {
  // releaseAt is in seconds from the press. Zero means the pointer lifts on firebutton at once,
  // which does not cut the burst short; a later release goes to firebutton2, the control that has
  // replaced it by then.
  struct Row {
    double releaseAt;
    size_t shots;
  };
  eng::GameObject& gun = Obj("Gun");
  auto* mover = gun.GetComponent<playerfiremover>();
  auto* gunSound = gun.GetComponent<eng::AudioSource>();
  for (Row r : {Row{0.0, 3}, Row{1.0, 2}}) {
    SCOPED_TRACE(r.releaseAt);
    // Bolts of the first row still fly during the second, at most 2.7 + 1.7 = 4.4 s after that
    // row's press, so the shots are counted as a difference.
    const size_t before = world.FindAllWithTag("bolt").size();
    auto* control = Obj("firebutton").GetComponent<eng::EventTrigger>();
    control->SendPointerDown({});
    if (r.releaseAt == 0.0) control->SendPointerUp({});
    EXPECT_FALSE(Shown("firebutton"));
    EXPECT_TRUE(Shown("firebutton2"));
    EXPECT_TRUE(AnimatorOf(Obj("FightRobot")).enabled());
    // The gun waits 0.4 s after the press: still off after 19 frames, on after the 20th.
    Seconds(0.38);
    EXPECT_FALSE(mover->enabled());
    Seconds(0.02);
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(gunSound->enabled());
    ASSERT_FALSE(gunSound->plays().empty());
    EXPECT_EQ(gunSound->plays().back().clip, "shootsound");
    EXPECT_TRUE(gunSound->plays().back().oneShot);
    if (r.releaseAt > 0.0) {
      // 0.4 s have already run, so 0.6 s remain until the release at 1.0 s.
      Seconds(r.releaseAt - 0.4);
      Obj("firebutton2").GetComponent<eng::EventTrigger>()->SendPointerUp({});
      EXPECT_FALSE(mover->enabled());
    }
    // Brings either row to 1.6 s after the press: 1.0 + 0.6 or 0.4 + 1.2. The models have swapped
    // back by then; the gun and the buttons are checked at 1.7 s.
    Seconds(1.6 - (r.releaseAt > 0.0 ? r.releaseAt : 0.4));
    EXPECT_FALSE(AnimatorOf(Obj("FightRobot")).enabled());
    EXPECT_TRUE(AnimatorOf(Obj("robot")).enabled());
    Seconds(0.1);
    EXPECT_FALSE(mover->enabled());
    EXPECT_FALSE(gunSound->enabled());
    EXPECT_TRUE(Shown("firebutton"));
    EXPECT_FALSE(Shown("firebutton2"));
    // The shots passed the robot's own colliders and still fly.
    EXPECT_EQ(world.FindAllWithTag("bolt").size() - before, r.shots);
    Seconds(1.0);
  }
  Seconds(6.0);
  EXPECT_TRUE(world.FindAllWithTag("bolt").empty());  // each removes itself 6 s after it starts
}

TEST_F(RobotLevel, AShotLeavesBloodOnlyOnTheListedBodiesAndAlwaysGoes) {
  struct Row {
    const char* tag;
    bool bleeds;
  };
  const Row rows[] = {{"Untagged", false},         {"Gangster1_Fire", true}, {"Gangster2_Fire", true},
                      {"char_shadow_child", true}, {"Player", true},         {"Gangster1_Fighter", false}};
  Frames(1);
  // The targets are 3 wide and stand 10 apart, so a shot flying straight along +Z can reach only
  // the one in its own lane.
  for (size_t i = 0; i < std::size(rows); ++i) {
    const float x = 20.0f + 10.0f * static_cast<float>(i);
    Box(world, std::string("Target") + std::to_string(i), {x, 1.5f, 5.0f}, {3.0f, 3.0f, 1.0f}).setTag(rows[i].tag);
    eng::Instantiate(*robot.shot, {x, 1.5f, 0.0f}, eng::Quaternion::identity());
  }
  Seconds(0.5);
  EXPECT_TRUE(world.FindAllWithTag("bolt").empty());
  const auto blood = world.FindObjectsOfType<eng::ParticleSystem>();
  size_t bleeding = 0;
  // Adds up the rows that bleed, four of the six, so a new row needs no change here.
  for (const Row& r : rows) bleeding += r.bleeds;
  ASSERT_EQ(blood.size(), bleeding);
  for (eng::ParticleSystem* b : blood) {
    const Vector3 at = b->transform().position();
    // The box is 1 deep and centred at z = 5, which puts its near face at 4.5.
    EXPECT_NEAR(at.z, 4.5f, 0.7f);  // on the target's near face
    EXPECT_LT(b->transform().up().z, -0.9f);  // along the normal, back toward the shooter
    // Recovers the row from the lane: x = 40 gives (40 - 20) / 10 = 2, and rounding absorbs a
    // small sideways offset.
    const size_t row = static_cast<size_t>(std::lround((at.x - 20.0f) / 10.0f));
    EXPECT_TRUE(rows[row].bleeds) << rows[row].tag;
  }
  EXPECT_TRUE(eng::Log::Contains("Player col name=Target0"));
  EXPECT_TRUE(eng::Log::Contains("player tag=Gangster1_Fire"));
  Seconds(1.0);
  EXPECT_TRUE(world.FindObjectsOfType<eng::ParticleSystem>().empty());
}

namespace {
// A trigger box reaching from z = 8 to z = 12. The first model's animator starts on and the
// second's off, which is the state the jump has to swap and then restore.
struct JumpZone : ::testing::Test {
  eng::World world;
  eng::GameObject* robot1 = nullptr;
  eng::GameObject* robot2 = nullptr;
  void SetUp() override {
    eng::GameObject& zone = world.CreateObject("JumpZone");
    zone.transform().setPosition({0.0f, 0.0f, 10.0f});
    auto* box = zone.AddComponent<eng::BoxCollider>();
    box->setSize({4.0f, 4.0f, 4.0f});
    box->setIsTrigger(true);
    auto* jump = zone.AddComponent<playerjump>();
    robot1 = &world.CreateObject("Robot1");
    robot1->AddComponent<eng::Animator>();
    robot2 = &world.CreateObject("Robot2");
    robot2->AddComponent<eng::Animator>()->setEnabled(false);
    jump->Robot1 = robot1;
    jump->Robot2 = robot2;
  }
  // Starts at the origin, outside the zone, so the test decides when it enters. The body is
  // kinematic so that gravity does not carry it away.
  eng::GameObject& Walker(const char* tag) {
    eng::GameObject& o = world.CreateObject("Walker");
    o.setTag(tag);
    o.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    o.AddComponent<eng::SphereCollider>();
    return o;
  }
};
}  // namespace

TEST_F(JumpZone, OnlyThePlayerEnteringPlaysTheSecondModelsJumpForASecond) {
  eng::GameObject& other = Walker("char_shadow_child");
  other.transform().setPosition({0.0f, 0.0f, 10.0f});
  world.RunFrames(2, 0.02f);
  EXPECT_TRUE(AnimatorOf(*robot1).enabled());
  EXPECT_FALSE(AnimatorOf(*robot2).enabled());

  eng::GameObject& player = Walker("Player");
  // One frame outside the zone first, so that the move that follows is an entry.
  world.RunFrame(0.02f);
  player.transform().setPosition({0.0f, 0.0f, 10.0f});
  world.RunFrame(0.02f);
  EXPECT_FALSE(AnimatorOf(*robot1).enabled());
  EXPECT_TRUE(AnimatorOf(*robot2).enabled());
  EXPECT_EQ(AnimatorOf(*robot2).currentState(), "jumping");
  // 49 frames after the entry frame the second model still jumps; the 50th ends it.
  world.RunFor(0.98, 0.02f);
  EXPECT_TRUE(AnimatorOf(*robot2).enabled());
  world.RunFor(0.02, 0.02f);
  EXPECT_TRUE(AnimatorOf(*robot1).enabled());
  EXPECT_FALSE(AnimatorOf(*robot2).enabled());
}

TEST(AttackAnimationTest, EachOperationSetsOneFlagOnItsOwnAnimator) {
  eng::World world;
  eng::GameObject& o = world.CreateObject("Robot");
  auto* animator = o.AddComponent<eng::Animator>();
  auto* flags = o.AddComponent<AttackAnimation>();
  struct Row {
    const char* op;
    const char* flag;
    bool value;
  };
  // The order matters: the two stops follow the two starts, so a false read there shows a flag
  // being cleared, not one that was never set.
  for (Row r : {Row{"Attack", "trans", true}, Row{"Transformation", "Transformation", true},
                Row{"AttackStop", "trans", false}, Row{"TransformationStop", "Transformation", false}}) {
    ASSERT_TRUE(flags->CallOperation(r.op));
    EXPECT_EQ(animator->GetBool(r.flag), r.value) << r.op;
  }
}

TEST_F(RobotLevel, TheRobotsShotsPassItsOwnColliders) {
  Frames(1);
  control->Attack();  // the striking limbs are live too
  // Spawned at the robot's own position and turned half round, so it starts among the colliders it
  // has to ignore.
  eng::Ref<eng::GameObject> shot = eng::Instantiate(*robot.shot, robot.player->transform().position(),
                                                    eng::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  Frames(3);
  EXPECT_TRUE(shot);
  EXPECT_FALSE(eng::Log::Contains("Player col name="));
}

TEST_F(RobotLevel, AnEarlierBurstEndsALaterOnesGun) {
  // Hides the fixture's member of the same name: here control is the button's event trigger.
  auto* control = Obj("firebutton").GetComponent<eng::EventTrigger>();
  auto* mover = Obj("Gun").GetComponent<playerfiremover>();
  control->SendPointerDown({});
  Seconds(1.0);
  robot.shoot->shootgun();  // a second press while the first burst runs
  // Now 1.7 s after the first press. The second burst began at 1.0 s and by itself would end at
  // 2.7 s.
  Seconds(0.7);
  // The first chain's last step, with the second burst a second from its end.
  EXPECT_FALSE(mover->enabled());
  EXPECT_TRUE(Shown("firebutton"));
  EXPECT_FALSE(Shown("firebutton2"));
  Seconds(1.0);
  // Both chains are over at 2.7 s and no bolt is old enough to have removed itself, so two presses
  // gave three bolts in total, not six.
  EXPECT_EQ(world.FindAllWithTag("bolt").size(), 3u);
}
