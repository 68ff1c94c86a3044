/*
 * Drives robot and swat enemies through trigger zones, sight rays and bolts in a simulated world,
 * and checks which of their components end up switched on. A test builds its enemies, moves the
 * player with PlayerAt, runs frames so that triggers and timers can act, then reads the enabled
 * flags. RobotZoneTest adds robot 3 and its zone; the other tests start from the plain RobotLevel.
 * Order matters: an entry or exit is checked only after some frames have run, and a delay is
 * bracketed by one check before it ends and one after.
 */
#include <gtest/gtest.h>

#include <string>

#include "RobotLevel.h"
#include "combat/Enemyrobothealthbar.h"
#include "combat/Mover.h"
#include "combat/RobotZones.h"
#include "combat/Showrobot.h"
#include "combat/StartControl.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "missions/CharterScript.h"
#include "missions/Destroycounter.h"
#include "missions/LookAtComponents.h"
#include "player/PlayerPosition_qx08.h"

namespace {

using scenes::EnemyRobot;

// Robot 3 stands 10 units from the centre of its zone, and the zone holds that robot's health bar,
// which an entry must show. GoogleTest builds a new fixture for each test, so parts switched off
// or destroyed in one test are whole again in the next.
struct RobotZoneTest : RobotLevel {
  EnemyRobot r3;
  Enemyhitfire* zone = nullptr;
  RobotZoneTest() {
    r3 = Robot(3, {0, 0, 10}, false, 180.0f);
    zone = Zone<Enemyhitfire>("enemyhitfire3", {0, 0, 0});
    zone->Enemyhealthbar = r3.bar;
  }
};

TEST_F(RobotZoneTest, EntryWakesTheRobotOnFootOrAsACarAndItsGunFiresAfterTheDelay) {
  for (bool asCar : {false, true}) {
    SCOPED_TRACE(asCar);
    PlayerPosition_qx08::isCar = asCar;
    // Leaving first makes the second round's move into the zone a new entry. The gun mover is then
    // switched off by hand, so that only the delayed step of this round can turn it on.
    PlayerAt(kAway);
    Frames(3);
    r3.gunMover->setEnabled(false);
    PlayerAt({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(r3.bar->activeSelf());
    EXPECT_TRUE(r3.anim->GetBool("shot"));
    EXPECT_FALSE(r3.patrol->enabled());
    EXPECT_TRUE(r3.look->enabled());
    // The car flag chooses between two look-ats: lookCar for the car, gunLook on foot. The one not
    // chosen must be off.
    EXPECT_EQ(r3.lookCar->enabled(), asCar);
    EXPECT_EQ(r3.gunLook->enabled(), !asCar);
    // The two waits bracket the delay: the gun is still quiet 1.7 s after the checks above and
    // fires by 1.9 s.
    Seconds(1.7);
    EXPECT_FALSE(r3.gunMover->enabled());
    Seconds(0.2);
    EXPECT_TRUE(r3.gunMover->enabled());
  }
}

TEST_F(RobotZoneTest, AnExitResetsEveryEnemyAndAGunWhoseDelayOutlastsItFiresUntilTheNextExit) {
  EnemyRobot r4 = Robot(4, {30, 0, 30});
  r4.patrol->setEnabled(false);  // never woken by its zone, reset all the same
  scenes::SwatMan swat = scenes::BuildSwatMan(world, {-30, 0, 30}, 0.0f, &player->transform(), shot);
  swat.walk->setEnabled(false);
  // The helicopter, hovering with its gunner on the player.
  eng::GameObject& heli = world.CreateObject("Helicopter");
  heli.setTag("Heli_1");
  auto* heliPatrol = heli.AddComponent<CharterScript>();
  // The helicopter's parts start in the state opposite to the one an exit leaves: patrol and
  // levelling off, both look-ats on. Each expectation below can then hold only if the exit did its
  // work.
  heliPatrol->setEnabled(false);
  auto* heliLook = heli.AddComponent<lookatplayer>();
  eng::GameObject& gunner = world.CreateObject("Gunner", &heli.transform());
  gunner.setTag("Heli1_hitfire");
  auto* gunnerLook = gunner.AddComponent<lookatplayer>();
  eng::GameObject& rotor = world.CreateObject("HeliBody", &heli.transform());
  auto* level = rotor.AddComponent<helilocalrotation>();
  level->setEnabled(false);
  zone->helicopter = &rotor;
  PlayerAt({0, 0, 0});
  // Half a second is shorter than the gun's delay, so the player leaves while the shot is still
  // pending.
  Seconds(0.5);
  PlayerAt(kAway);
  Frames(3);
  EXPECT_FALSE(r3.bar->activeSelf());
  EXPECT_TRUE(r3.patrol->enabled());
  EXPECT_FALSE(r3.anim->GetBool("shot"));
  EXPECT_TRUE(r4.patrol->enabled());
  EXPECT_TRUE(swat.walk->enabled());
  EXPECT_TRUE(heliPatrol->enabled());
  EXPECT_FALSE(heliLook->enabled());
  EXPECT_FALSE(gunnerLook->enabled());
  EXPECT_TRUE(level->enabled());
  EXPECT_FALSE(r3.gunMover->enabled());
  // With the 0.5 s spent inside, about 2 s have now passed since the entry, which is more than the
  // delay. The exit switched the gun off but did not cancel the pending step, so the gun comes on
  // with nobody in the zone.
  Seconds(1.5);
  EXPECT_TRUE(r3.gunMover->enabled());
  Seconds(3.0);
  EXPECT_TRUE(r3.gunMover->enabled());
  // Any zone's exit stops it, whatever the zone's name.
  Zone<Enemyhitfire>("Helihitfire1", {60, 0, 0});
  PlayerAt({60, 0, 0});
  Frames(3);
  // Entering the second zone leaves robot 3's gun alone; it takes the exit below to stop it.
  EXPECT_TRUE(r3.gunMover->enabled());
  PlayerAt(kAway);
  Frames(3);
  EXPECT_FALSE(r3.gunMover->enabled());
}

TEST_F(RobotZoneTest, AMissingPartStopsTheEntryThereButAnExitOnlyLosesThatEnemysStep) {
  EnemyRobot r5 = Robot(5, {30, 0, 10});
  eng::Destroy(r3.gun);  // robot 3's gun is gone
  r5.lookCar->setEnabled(true);
  eng::Destroy(r5.lookCar);  // robot 5 cannot turn off a look-at it lacks
  Frames(2);
  PlayerAt({0, 0, 0});
  Frames(2);
  // The bar and the patrol are handled before the gun, so these two steps are complete although
  // the gun is gone.
  EXPECT_TRUE(r3.bar->activeSelf());
  EXPECT_FALSE(r3.patrol->enabled());
  // Two seconds outlast the gun's delay, so the delayed step has had its turn before the log is
  // read.
  Seconds(2.0);
  EXPECT_TRUE(eng::Log::Contains("Enemy3_hit_fire")) << "stopped at the missing gun";
  // Robot 5 was not woken, so it is put into part of the woken state by hand. Otherwise the checks
  // after the exit would pass even if the exit skipped this robot.
  r5.patrol->setEnabled(false);
  r5.look->setEnabled(true);
  PlayerAt(kAway);
  Frames(3);
  EXPECT_TRUE(r5.patrol->enabled());
  EXPECT_FALSE(r5.look->enabled());
  EXPECT_TRUE(r3.patrol->enabled()) << "robot 3's reset stops at its gun, after its patrol";
  EXPECT_FALSE(r3.anim->GetBool("shot"));
}

TEST_F(RobotLevel, TheSwatZoneSwapsHisAnimatorsAndFiresHalfASecondLater) {
  scenes::SwatMan swat = scenes::BuildSwatMan(world, {0, 0, 10}, 180.0f, &player->transform(), shot);
  // Apart from its name and place the zone is given nothing here, so it has to reach the swat man
  // by itself.
  Zone<Enemyhitfire>("enemyhitfireswat1", {0, 0, 0});
  Frames(2);
  PlayerAt({0, 0, 0});
  Frames(2);
  EXPECT_FALSE(swat.walk->enabled());
  EXPECT_TRUE(swat.firing->enabled());
  EXPECT_TRUE(swat.look->enabled());
  // The 0.4 s and 0.1 s come on top of the two frames already spent in the zone, which leave room
  // for the frame in which the entry is noticed.
  Seconds(0.4);
  EXPECT_FALSE(swat.gunMover->enabled());
  Seconds(0.1);
  EXPECT_TRUE(swat.gunMover->enabled());
  PlayerAt(kAway);
  Frames(3);
  EXPECT_TRUE(swat.walk->enabled());
  EXPECT_FALSE(swat.firing->enabled());
  EXPECT_FALSE(swat.look->enabled());
  EXPECT_FALSE(swat.gunMover->enabled());
}

TEST_F(RobotZoneTest, TheFourthBoltKillsOnceAndTheCorpseIsNotWokenByALaterExit) {
  Frames(2);
  // The kill count is static, so the test compares with the value found here instead of assuming
  // zero.
  const int before = Destroycounter::count;
  // Each bolt takes a quarter of the bar: 0.75, 0.5, 0.25, and the fourth brings it to 0.
  for (float left : {0.75f, 0.5f, 0.25f}) {
    Shoot(r3);
    EXPECT_FLOAT_EQ(r3.barImage->fillAmount(), left);
    EXPECT_FALSE(r3.health->dead());
  }
  PlayerAt({0, 0, 0});
  Seconds(2.0);
  // An ASSERT, because the kill has to meet a robot whose gun is firing; without that, the checks
  // for a silenced and removed gun would prove nothing.
  ASSERT_TRUE(r3.gunMover->enabled());
  Shoot(r3);
  EXPECT_TRUE(r3.health->dead());
  EXPECT_EQ(Destroycounter::count, before + 1);
  EXPECT_FALSE(r3.body->GetComponent<eng::CapsuleCollider>()->enabled());
  EXPECT_FALSE(r3.body->GetComponent<eng::Rigidbody>()->useGravity());
  EXPECT_FALSE(r3.bar->activeSelf());
  EXPECT_FALSE(r3.fireCollider->activeSelf());
  // The gun is looked for through its spawn point's name, and nothing reads r3.gunMover after the
  // kill, since it belongs to the gun that is gone.
  EXPECT_EQ(world.Find("shotspawn"), nullptr) << "gun gone with its spawn point";
  EXPECT_EQ(r3.body->transform().Find("MinimapIcon"), nullptr);
  EXPECT_FALSE(r3.patrol->enabled());
  EXPECT_TRUE(r3.anim->GetBool("death"));
  EXPECT_FALSE(r3.anim->GetBool("shot"));

  Shoot(r3);
  EXPECT_EQ(Destroycounter::count, before + 1);
  // An exit normally turns patrols back on, as the tests above show. For a dead robot it must
  // leave the patrol off and the death flag set.
  PlayerAt(kAway);
  Frames(3);
  EXPECT_FALSE(r3.patrol->enabled());
  EXPECT_TRUE(r3.anim->GetBool("death"));
}

TEST_F(RobotLevel, ARobotOutsideTheTableCountsItsDeathOnceWithoutTheDeathSteps) {
  EnemyRobot r = Robot(2, {0, 0, 10});
  r.body->setTag("enemyRobot9");
  Frames(2);
  // Four bolts empty the bar and the fifth hits a robot that is already dead, so a count of 1
  // shows that the death is counted once even for a tag outside the table.
  for (int i = 0; i < 5; ++i) Shoot(r);
  EXPECT_EQ(Destroycounter::count, 1);
  EXPECT_TRUE(r.patrol->enabled());
  EXPECT_TRUE(r.body->GetComponent<eng::CapsuleCollider>()->enabled());
}

TEST_F(RobotLevel, TheSightZoneArmsRobotTwoForThePlayerOnlyAndFireoffResetsOnAnyCollider) {
  EnemyRobot r1 = Robot(1, {20, 0, 10}, true);
  EnemyRobot r2 = Robot(2, {0, 0, 10});
  r2.gun->setTag("Fire Enemy2");
  r1.health->setEnabled(false);
  Zone<Enemyhitfire2>("SightZone", {0, 0, 0});
  Zone<EnemyFireoff>("FireOff", {0, 0, -40});
  Frames(2);
  player->setTag("char_shadow_child");
  PlayerAt({0, 0, 0});
  Frames(3);
  EXPECT_FALSE(r2.gunMover->enabled()) << "the robot's model does not count";
  // The player has to leave and come back, so that the new tag is met by a new entry and not by a
  // body already inside.
  PlayerAt(kAway);
  Frames(3);
  player->setTag("Player");
  PlayerAt({0, 0, 0});
  Frames(3);
  EXPECT_FALSE(r2.patrol->enabled());
  EXPECT_FALSE(r2.anim->enabled());
  EXPECT_TRUE(r2.look->enabled());
  EXPECT_TRUE(r2.gunMover->enabled());
  PlayerAt(kAway);
  Frames(3);
  EXPECT_TRUE(r2.gunMover->enabled()) << "no exit handling";

  // Robot 1 gets a stopped patrol and a running gun by hand, while robot 2 is still armed from the
  // sight zone. The reset is thus seen to reach both.
  r1.patrol->setEnabled(false);
  r1.gunMover->setEnabled(true);
  eng::GameObject& crate = world.CreateObject("Crate");
  // The crate starts 40 units from the zone's centre and is moved in later, which gives a clear
  // entry. It is kinematic, so it stays where it is put, and it carries no tag, which is the point
  // of the test.
  crate.transform().setPosition({0, 0, -80});
  crate.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  crate.AddComponent<eng::BoxCollider>();
  Frames(2);
  crate.transform().setPosition({0, 0, -40});
  Frames(3);
  for (EnemyRobot* r : {&r1, &r2}) {
    EXPECT_TRUE(r->patrol->enabled());
    EXPECT_TRUE(r->anim->enabled());
    EXPECT_FALSE(r->look->enabled());
    EXPECT_FALSE(r->gunMover->enabled());
  }
}

TEST_F(RobotLevel, SightRaysWakeTheRobotWithinEachRaysReachAndTurnItTowardsThePlayer) {
  // The cases bracket the reach of the rays. Along z the player is seen at 90 and not at 105;
  // along x at 8 and not at 12.
  struct Case {
    eng::Vector3 player;
    bool seen;
  } cases[] = {
      {{0, 0, 90}, true}, {{8, 0, 0}, true}, {{-8, 0, 0}, true}, {{12, 0, 0}, false}, {{0, 0, -90}, true}, {{0, 0, 105}, false},
  };
  EnemyRobot r = Robot(1, {0, 0, 0}, true);
  r.health->setEnabled(false);
  Frames(2);
  for (const Case& c : cases) {
    // One of the two coordinates is zero in each case, so their sum is a distinct label: 90, 8,
    // -8, 12, -90 and 105.
    SCOPED_TRACE(c.player.x + c.player.z);
    // A round that sees the player turns the body and switches parts over, so every round starts
    // again from the same heading and the unwoken state.
    r.body->transform().setRotation(eng::Quaternion::identity());
    r.patrol->setEnabled(true);
    r.anim->setEnabled(true);
    r.gunMover->setEnabled(false);
    PlayerAt(c.player);
    // The robot aims one unit above the player's position, so the expected direction has to
    // include that height.
    const eng::Vector3 to = c.player + eng::Vector3(0, 1, 0) - r.body->transform().position();
    const float before = eng::Quaternion::Angle(r.body->transform().rotation(), eng::Quaternion::LookRotation(to));
    Frames(1);
    EXPECT_EQ(r.gunMover->enabled(), c.seen);
    EXPECT_EQ(r.patrol->enabled(), !c.seen);
    EXPECT_EQ(r.anim->enabled(), !c.seen);
    const float after = eng::Quaternion::Angle(r.body->transform().rotation(), eng::Quaternion::LookRotation(to));
    // One frame must close a tenth of the angle: 90 degrees become 81, with 1.8 allowed either
    // way. Angles under one degree are skipped; for the player at z = 90 the unit of height alone
    // gives only about 0.6 degrees.
    if (c.seen && before > 1.0f) {
      EXPECT_NEAR(after, before * 0.9f, before * 0.02f) << "a step of dt x rotationSpeed";
    }
  }
}

TEST_F(RobotLevel, ShowrobotShowsOneRobotMoreForEachBuildIndexFromThreeToEight) {
  eng::Build b;
  for (int i = 0; i < 10; ++i)
    b.scenes.push_back({"Scene" + std::to_string(i), [](eng::World& w) {
                          // All ten scenes are built by the same code, so a difference in what is
                          // shown can come only from the build index.
                          auto* show = w.CreateObject("Robots").AddComponent<Showrobot>();
                          eng::Ref<eng::GameObject>* fields[] = {&show->enemyrobot1, &show->enemyrobot2,
                                                                 &show->enemyrobot3, &show->enemyrobot4,
                                                                 &show->enemyrobot5, &show->enemyrobot6};
                          for (int n = 0; n < 6; ++n) {
                            eng::GameObject& robot = w.CreateObject("Robot" + std::to_string(n + 1));
                            // The robots start hidden, so one that can be found later was shown by
                            // Showrobot.
                            robot.SetActive(false);
                            *fields[n] = &robot;
                          }
                        }});
  world.SetBuild(b);
  const int shown[] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 0};
  for (int index = 0; index < 10; ++index) {
    SCOPED_TRACE(index);
    world.LoadSceneNow(index);
    Frames(1);
    // Find returns null for an inactive object, which makes it the test for being shown. At index
    // 5 the table says 3, so Robot1 to Robot3 are found and Robot4 to Robot6 are not.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(world.Find("Robot" + std::to_string(n)) != nullptr, n <= shown[index]);
  }
}

TEST_F(RobotLevel, WalkStartersLookUpTheirTaggedAnimatorAndSetWalkOnTheirTableField) {
  eng::Animator* tagged[3];
  const char* tags[] = {"Robot", "Robot2", "Robot3"};
  for (int i = 0; i < 3; ++i) {
    eng::GameObject& o = world.CreateObject(std::string("Walker") + tags[i]);
    o.setTag(tags[i]);
    tagged[i] = o.AddComponent<eng::Animator>();
  }
  eng::GameObject& holder = world.CreateObject("Starters");
  WalkStarter* starters[] = {holder.AddComponent<StartControl>(), holder.AddComponent<StartControl1>(),
                             holder.AddComponent<StartControl2>()};
  eng::Animator* own[3];
  for (int i = 0; i < 3; ++i) own[i] = world.CreateObject("Own" + std::to_string(i)).AddComponent<eng::Animator>();
  for (WalkStarter* s : starters) {
    // Every field is filled with an animator of the test's own before the first frame. Afterwards
    // a field replaced by a tag lookup can be told from one that was left as it was.
    s->animator = own[0];
    s->animator2 = own[1];
    s->animator3 = own[2];
  }
  Frames(1);
  // StartRobot3's animator: StartControl "Robot3" (looked up), StartControl1
  // its own animator3, StartControl2 "Robot" (looked up into animator).
  eng::Animator* third[] = {tagged[2], own[2], tagged[0]};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // All six flags are cleared in each round, so a set flag comes from this starter's call.
    for (eng::Animator* a : {tagged[0], tagged[1], tagged[2], own[0], own[1], own[2]}) a->SetBool("walk", false);
    starters[i]->StartRobot3();
    EXPECT_TRUE(third[i]->GetBool("walk"));
  }
  EXPECT_EQ(starters[1]->animator2.get(), tagged[1]);
  // With the tagged objects inactive the lookup finds nothing in the next frame, and the field
  // must keep its earlier animator instead of becoming null.
  for (eng::Animator* a : tagged) a->gameObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(starters[0]->animator3.get(), tagged[2]) << "a failed lookup keeps the field";
}

}  // namespace
