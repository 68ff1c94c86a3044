/*
 * Strikes gangsters with a teleported fist and checks two ways of counting hits: a health bar that
 * each gangster has to himself, and one static count shared by all who carry EnemyHitcounter. Hit
 * delivers one complete blow, and the tests then read the bar, the counts, the animator state and
 * the colliders. Tests that check the counts from the start rely on them being zero, while others
 * set the shared count directly to reach a late hit. Timed effects are checked just before and
 * just after they are due.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EnemyLevel.h"
#include "combat/HitCounters.h"
#include "combat/HitEffects.h"
#include "combat/Mover.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "missions/CharterScript.h"
#include "missions/Destroycounter.h"

namespace {

using scenes::GangsterKind;

// The fist carries a capsule, as the robot's does.
struct HitLevel : EnemyLevel {
  eng::CapsuleCollider* fistCapsule = nullptr;
  HitLevel() {
    eng::Destroy(fist->GetComponent<eng::SphereCollider>());
    fistCapsule = fist->AddComponent<eng::CapsuleCollider>();
    // The height is twice the radius, so this capsule has no straight part and touches like a
    // sphere of 0.3.
    fistCapsule->setRadius(0.3f);
    fistCapsule->setHeight(0.6f);
  }
  // One blow of a fresh fist tagged `tag` on `body`.
  void Hit(eng::GameObject* body, const char* tag = "player_punch1") {
    // A counted hit switches the fist's capsule off, so it is switched on again before each blow.
    // The fist lands 0.6 from the body's axis, less than the two radii of 0.5 and 0.3 together, so
    // they overlap. The last two frames let the contact end; without them the next blow would not
    // be a new one.
    fist->setTag(tag);
    fistCapsule->setEnabled(true);
    PunchAt(body->transform().position() + eng::Vector3(0, 1, 0.6f));
    Frames(2);
    PunchAt(kAway + eng::Vector3(50, 0, 0));
    Frames(2);
  }
  float Bar(const scenes::Gangster& g) { return g.healthBar->GetComponent<eng::Image>()->fillAmount(); }
  std::string State(const scenes::Gangster& g) { return g.anim->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(HitLevel, AFullBarDiesOnTheThirdHitAndCountsOnce) {
  scenes::Gangster g = Add(GangsterKind::Gunman, 1, {0, 0, 0});
  auto* hits = g.body->AddComponent<GangstersHit_counter>();
  hits->healthbar = g.healthBar->GetComponent<eng::Image>();
  hits->Gangster = g.body;
  hits->shotspawn = g.gun;
  hits->minimapicon = g.iconHolder;
  g.gunMover->setEnabled(true);
  Frames(2);
  Hit(g.body);
  EXPECT_NEAR(Bar(g), 0.7f, 1e-4);
  EXPECT_FALSE(fistCapsule->enabled());  // one punch counts once
  Hit(g.body, "player_punch2");
  EXPECT_NEAR(Bar(g), 0.4f, 1e-4);
  EXPECT_EQ(Destroycounter::count, 0);
  Hit(g.body, "bolt");
  EXPECT_EQ(Destroycounter::count, 1);
  EXPECT_EQ(State(g), "sword_and_shield_death");
  EXPECT_FALSE(g.gunMover->enabled());
  EXPECT_FALSE(g.look->enabled());
  EXPECT_FALSE(g.body->GetComponent<eng::CapsuleCollider>()->enabled());
  // A late hit changes nothing.
  g.body->GetComponent<eng::CapsuleCollider>()->setEnabled(true);
  // With his collider back on the blow can land, so the unchanged count shows that the dead are
  // ignored and not that the fist missed.
  Hit(g.body);
  EXPECT_EQ(Destroycounter::count, 1);
  Seconds(2.1);
  EXPECT_EQ(world.Find("MinimapIcon"), nullptr);
}

TEST_F(HitLevel, TheFourthGunmanOnlyLosesHisBar) {
  scenes::Gangster g = Add(GangsterKind::Gunman, 4, {0, 0, 0});
  auto* hits = g.body->AddComponent<GangstersHit_counter>();
  hits->healthbar = g.healthBar->GetComponent<eng::Image>();
  hits->Gangster = g.body;
  Frames(2);
  // Four hits of 0.3 would take the bar to -0.2, so it also has to stop at 0. Gunman 1 dies on the
  // third hit, but this one is never counted and keeps his collider.
  for (int i = 0; i < 4; ++i) Hit(g.body);
  EXPECT_FLOAT_EQ(Bar(g), 0.0f);
  EXPECT_EQ(Destroycounter::count, 0);
  EXPECT_TRUE(g.body->GetComponent<eng::CapsuleCollider>()->enabled());
}

TEST_F(HitLevel, TheSharedCountKnocksDownWhoeverTakesTheFourthHit) {
  scenes::Gangster a = Add(GangsterKind::Gunman, 1, {0, 0, 0});
  scenes::Gangster b = Add(GangsterKind::Gunman, 2, {20, 0, 0});
  auto* ha = a.body->AddComponent<EnemyHitcounter>();
  auto* hb = b.body->AddComponent<EnemyHitcounter>();
  eng::GameObject& rearm = world.CreateObject("Gangster2_fireagain");
  hb->againfire = &rearm;
  hb->shotspawn = b.gun;
  ha->shotspawn = a.gun;
  Frames(2);
  Hit(a.body, "player_punch2");  // does not count here
  EXPECT_EQ(EnemyHitcounter::enemy_hitcount, 0);
  // Three hits go to one man and the fourth to the other. The second falls on the first blow he
  // takes, because the count belongs to the class and not to the body.
  for (int i = 0; i < 3; ++i) Hit(a.body);
  EXPECT_EQ(EnemyHitcounter::enemy_hitcount, 3);
  EXPECT_NE(State(a), "falling_down");
  Hit(b.body, "bolt");
  EXPECT_EQ(State(b), "falling_down");
  EXPECT_TRUE(b.body->GetComponent<eng::Rigidbody>()->constraints() == eng::kFreezeAll);
  EXPECT_FALSE(b.body->GetComponent<eng::CapsuleCollider>()->enabled());
  EXPECT_FALSE(rearm.activeSelf());
  EXPECT_FALSE(b.gun->activeSelf());
  // Hit has already used up to 0.08 s since the fall, so the gun is checked at no more than 7.88 s
  // and again after 8.1 s or more. The recovery has to come between the two.
  Seconds(7.8);
  EXPECT_FALSE(b.gun->activeSelf());
  Seconds(0.3);
  // Up again: gun and re-arm zone back, still frozen, no patrol.
  EXPECT_EQ(State(b), "walking_inPlace");
  EXPECT_TRUE(b.gun->activeSelf());
  EXPECT_TRUE(rearm.activeSelf());
  EXPECT_TRUE(b.body->GetComponent<eng::Rigidbody>()->constraints() == eng::kFreezeAll);
  EXPECT_TRUE(b.look->enabled());
  // Getting up does not reset the shared count, so the next hit on anyone is the fifth.
  EXPECT_EQ(EnemyHitcounter::enemy_hitcount, 4);
}

TEST_F(HitLevel, TheEleventhHitKillsOnceAndDropsAPendingRecovery) {
  scenes::Gangster a = Add(GangsterKind::Fighter, 1, {0, 0, 0});
  auto* ha = a.body->AddComponent<EnemyHitcounter>();
  eng::GameObject& blood = world.CreateObject("Blood", shot->transform().parent());
  ha->blood = &blood;
  Frames(2);
  // From 9, the first blow makes 10 and knocks him down, and the second makes 11 and kills. The
  // fall switches his collider off, so it is put on by hand in between.
  EnemyHitcounter::enemy_hitcount = 9;
  Hit(a.body);
  EXPECT_EQ(State(a), "falling_down");
  a.body->GetComponent<eng::CapsuleCollider>()->setEnabled(true);
  Hit(a.body);
  EXPECT_EQ(State(a), "sword_and_shield_death");
  EXPECT_TRUE(ha->dead());
  Seconds(9.0);  // the knock-down's recovery would have run by now
  EXPECT_EQ(State(a), "sword_and_shield_death");
  EXPECT_FALSE(a.body->GetComponent<eng::CapsuleCollider>()->enabled());
  EXPECT_FALSE(a.anim->enabled());
  const int after = EnemyHitcounter::enemy_hitcount;
  a.body->GetComponent<eng::CapsuleCollider>()->setEnabled(true);
  Hit(a.body);
  EXPECT_EQ(EnemyHitcounter::enemy_hitcount, after);
  // Unlike a death by the bar, a death by the shared count does not add to Destroycounter.
  EXPECT_EQ(Destroycounter::count, 0);
}

TEST_F(HitLevel, BloodIsPlacedAtTheContactFacingItsNormalForOneSecond) {
  scenes::Gangster a = Add(GangsterKind::Gunman, 3, {0, 0, 0});
  auto* ha = a.body->AddComponent<EnemyHitcounter>();
  eng::GameObject& blood = world.CreateObject("Blood", shot->transform().parent());
  ha->blood = &blood;
  Frames(2);
  EnemyHitcounter::enemy_hitcount = 20;  // past the kill: blood still flows
  Hit(a.body);
  EXPECT_EQ(EnemyHitcounter::enemy_hitcount, 21);
  eng::GameObject* copy = nullptr;
  for (eng::GameObject* o : world.FindAllWithTag(blood.tag()))
    if (o != &blood && o->name().rfind("Blood", 0) == 0) copy = o;
  ASSERT_NE(copy, nullptr);
  // The spot lies on the gangster's capsule; the up axis follows the
  // contact normal, which points from the fist into the gangster.
  const eng::Vector3 spot = copy->transform().position();
  EXPECT_NEAR(std::hypot(spot.x, spot.z), 0.5f, 0.1f);
  const eng::Vector3 up = copy->transform().up();
  // The fist comes from +z, so a normal pointing into the gangster runs along -z and the up axis
  // must be close to (0, 0, -1).
  EXPECT_LT(up.z, -0.9f);
  // The name is saved while the copy still exists, because the object must not be read once it is
  // gone. With the 0.08 s of Hit, the checks fall at no more than 0.98 s and after 1.1 s.
  const std::string copyName = copy->name();
  Seconds(0.9);
  EXPECT_EQ(world.Find(copyName), copy);
  Seconds(0.2);
  EXPECT_EQ(world.Find(copyName), nullptr);
}

TEST_F(HitLevel, ABoltIsGoneAfterItsFirstContact) {
  scenes::Gangster a = Add(GangsterKind::Gunman, 1, {0, 0, 0});
  eng::GameObject& bolt = world.CreateObject("Bolt");
  bolt.setTag("bolt");
  bolt.transform().setPosition(kAway + eng::Vector3(-50, 0, 0));
  bolt.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  bolt.AddComponent<eng::SphereCollider>()->setRadius(0.2f);
  bolt.AddComponent<Boltdestroy>();
  Frames(2);
  // The bolt must first survive some frames without contact, or its absence later would not show
  // that the contact removed it.
  ASSERT_NE(world.Find("Bolt"), nullptr);
  bolt.transform().setPosition(a.body->transform().position() + eng::Vector3(0, 1, 0.6f));
  Frames(3);
  EXPECT_EQ(world.Find("Bolt"), nullptr);
}

}  // namespace
