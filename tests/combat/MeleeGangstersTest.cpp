/*
 * Plays out close fights with axe men and fighters by moving a player body and a fist into and out
 * of contact. A touch or punch stops the gangster's walking, turns on his fighting state and opens
 * the zone that watches for the player leaving. Leaving a zone starts the chase, after 2 s or at
 * once depending on the zone. The weapon's collider or the punch likewise follows a contact with a
 * 2 s delay, so many checks come in pairs at about 1.9 s and 2.1 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "EnemyLevel.h"
#include "combat/FollowZones.h"
#include "combat/MeleeContacts.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "missions/CharterScript.h"
#include "missions/thegoal_qx08.h"

namespace {

using scenes::GangsterKind;

// Needs an object that carries a capsule collider.
bool ColliderOn(eng::GameObject* o) { return o->GetComponent<eng::CapsuleCollider>()->enabled(); }

TEST_F(EnemyLevel, AnAxeManArmedByAPunchDrawsHisAxeOnTouchAndFollowsTwoSecondsAfterThePlayerLeaves) {
  eng::GameObject& path = scenes::BuildWaypointPath(world, "AxePath", {{0, 0, 0}, {0, 0, -8}});
  scenes::Gangster g = Add(GangsterKind::AxeMan, 1, {0, 0, 0}, &path);
  auto* again = g.body->GetComponent<AgainFight>();
  Frames(2);

  // Touching him before the first punch does nothing.
  PlayerAt(g.body->transform().position() + eng::Vector3(0, 0, 0.9f));
  Frames(3);
  EXPECT_FALSE(g.weapon->activeSelf());
  // Ends the first contact, so that the later touch counts as a new one.
  PlayerAt(kAway);
  Frames(3);

  PunchAt(g.body->transform().position() + eng::Vector3(0, 1, 0.6f));
  Frames(3);
  // Parks the fist 50 units from the player's waiting place, so that it takes no part in the
  // touches that follow.
  PunchAt(kAway + eng::Vector3(50, 0, 0));
  // The punch swaps the two fight components but shows no axe yet; the axe waits for the next
  // touch.
  EXPECT_TRUE(again->enabled());
  EXPECT_FALSE(g.body->GetComponent<FightEnemy>()->enabled());
  EXPECT_FALSE(g.weapon->activeSelf());

  PlayerAt(g.body->transform().position() + eng::Vector3(0, 0, 0.9f));
  Frames(2);
  EXPECT_TRUE(g.weapon->activeSelf());
  EXPECT_FALSE(ColliderOn(g.weapon));  // harmless for 2 s
  EXPECT_FALSE(g.patrol->enabled());
  EXPECT_TRUE(g.look->enabled());
  EXPECT_FALSE(g.follow->enabled());
  EXPECT_TRUE(g.anim->GetBool("g_fight"));
  EXPECT_TRUE(g.followZone->activeSelf());
  Seconds(1.9);
  EXPECT_FALSE(ColliderOn(g.weapon));
  Seconds(0.2);
  EXPECT_TRUE(ColliderOn(g.weapon));

  // The player steps out of the follow zone: he follows 2 s later.
  PlayerAt(kAway);
  // These frames let the zone notice that the player has left, which is where the 2 s wait begins.
  Frames(2);
  Seconds(1.9);
  EXPECT_FALSE(g.follow->enabled());
  Seconds(0.2);
  EXPECT_TRUE(g.follow->enabled());
  EXPECT_EQ(g.anim->currentState(), "walking_inPlace");
  Frames(5);
  EXPECT_LT(g.body->transform().position().z, -1.0f);  // walking after the player
}

// Showing the punch and logging are separate traits: fighter 1 only shows, 2 and 3 only log, and 4
// does both.
struct FighterCase {
  int number;
  bool showsPunch;
  bool logs;
};

class FighterTest : public EnemyLevel, public ::testing::WithParamInterface<FighterCase> {};

TEST_P(FighterTest, StopsAndFightsOnTouchAndOnlyFightersOneAndFourShowTheirPunch) {
  const FighterCase& c = GetParam();
  scenes::Gangster g = Add(GangsterKind::Fighter, c.number, {0, 0, 0});
  // Chasing and running are switched on by hand so that the contact has something to stop.
  g.follow->setEnabled(true);
  g.anim->SetBool("run_player", true);
  Frames(2);
  // Emptied so that a "Player" entry can come only from the contact below.
  eng::Log::Clear();
  PlayerAt({0, 0, 0.9f});
  Frames(2);
  PlayerAt(kAway);
  EXPECT_FALSE(g.follow->enabled());
  EXPECT_FALSE(g.anim->GetBool("run_player"));
  EXPECT_TRUE(g.anim->GetBool("g_fight"));
  EXPECT_EQ(eng::Log::Contains("Player"), c.logs);
  Seconds(1.9);
  EXPECT_FALSE(g.weapon->activeSelf());
  Seconds(0.2);
  EXPECT_EQ(g.weapon->activeSelf(), c.showsPunch);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FighterTest,
                         ::testing::Values(FighterCase{1, true, false}, FighterCase{2, false, true},
                                           FighterCase{3, false, true}, FighterCase{4, true, true}));

// Contacts run their own 2 s waits and do not replace each other. The first begins at about 0 s
// and shows the punch at about 2 s; the second begins about a second later and shows it again at
// about 3 s, after the test has hidden it.
TEST_F(EnemyLevel, ASecondTouchWithinTwoSecondsShowsThePunchAgain) {
  scenes::Gangster g = Add(GangsterKind::Fighter, 1, {0, 0, 0});
  Frames(2);
  PlayerAt({0, 0, 0.9f});
  Frames(2);
  PlayerAt(kAway);
  Seconds(1.0);
  PlayerAt({0, 0, 0.9f});
  Frames(2);
  PlayerAt(kAway);
  Seconds(1.0);
  EXPECT_TRUE(g.weapon->activeSelf());
  g.weapon->SetActive(false);  // as a hit would
  Seconds(1.0);
  EXPECT_TRUE(g.weapon->activeSelf());  // the second contact's routine
}

TEST_F(EnemyLevel, LeavingAFightAgainZoneEndsInTheWalkingState) {
  scenes::Gangster g = Add(GangsterKind::Fighter, 1, {0, 0, 0});
  // Opened by hand, which skips the fight that would normally come first; the player then stands
  // inside it and leaves.
  g.followZone->SetActive(true);
  PlayerAt({0, 0, 5});
  Frames(3);
  PlayerAt(kAway);
  Frames(2);
  Seconds(2.0);
  EXPECT_TRUE(g.follow->enabled());
  EXPECT_EQ(g.anim->currentState(), "walking_inPlace");
  // The previous state shows that he passes through running before he settles into walking.
  EXPECT_EQ(g.anim->previousState(), "running_inPlace");
}

// The setup puts him in mid-fight with a drawn, active axe. Unlike the follow zone, this one acts
// within the two frames after the player leaves, with no 2 s wait.
TEST_F(EnemyLevel, LeavingTheRangeZonePutsTheAxeAwayAndChasesWithTheExitZoneOn) {
  scenes::Gangster g = Add(GangsterKind::AxeMan, 2, {0, 0, 0});
  g.weapon->SetActive(true);
  g.weapon->GetComponent<eng::CapsuleCollider>()->setEnabled(true);
  g.anim->SetBool("g_fight", true);
  g.rangeZone->SetActive(true);
  PlayerAt({0, 0, 4});
  Frames(3);
  PlayerAt(kAway);
  Frames(2);
  EXPECT_TRUE(g.follow->enabled());
  EXPECT_FALSE(g.anim->GetBool("g_fight"));
  EXPECT_TRUE(g.exitZone->activeSelf());
  EXPECT_FALSE(g.weapon->activeSelf());
  EXPECT_FALSE(ColliderOn(g.weapon));
  EXPECT_FALSE(g.rangeZone->activeSelf());
}

TEST_F(EnemyLevel, APunchOnAnAxeManControllerDrawsTheAxeAndSwingsInTheSameContact) {
  scenes::Gangster g = Add(GangsterKind::AxeMan, 1, {0, 0, 0});
  g.body->setName("Gangster1_Axeman");
  // With both fight components gone, the reaction to the punch can come only from the controller
  // added below.
  Destroy(g.body->GetComponent<AgainFight>());
  Destroy(g.body->GetComponent<FightEnemy>());
  auto* axeman = g.body->AddComponent<AxeManController>();
  axeman->Axe = g.weapon;
  axeman->walkactive = g.followZone;
  axeman->Gangster = g.body;
  g.follow->setEnabled(true);
  Frames(2);
  PunchAt({0, 1, 0.6f});
  Frames(2);
  EXPECT_TRUE(g.weapon->activeSelf());
  EXPECT_EQ(g.anim->currentState(), "standing_melee_attack_downward");
  EXPECT_FALSE(g.follow->enabled());
  EXPECT_TRUE(g.look->enabled());
  EXPECT_TRUE(g.followZone->activeSelf());
  // Drawing and swinging happen in the contact itself, but the axe's collider still comes on about
  // 2 s later.
  Seconds(2.1);
  EXPECT_TRUE(ColliderOn(g.weapon));
}

TEST_F(EnemyLevel, AFighterControllerStopsItsFighterOnATouchOrAPunch) {
  scenes::Gangster g = Add(GangsterKind::Fighter, 2, {0, 0, 0});
  eng::GameObject& post = world.CreateObject("FightPost");
  // The post stands ten units from the fighter, so the fist touches the post and not his body.
  // Gravity is off so that it stays at the height of the punch.
  post.transform().setPosition({10, 1, 0});
  post.AddComponent<eng::BoxCollider>();
  post.AddComponent<eng::Rigidbody>()->setUseGravity(false);
  auto* ctl = post.AddComponent<FighterController>();
  ctl->Gangster = g.body;
  ctl->walkagain = g.followZone;
  g.follow->setEnabled(true);
  PunchAt({10, 1, 0.6f});
  Frames(2);
  EXPECT_TRUE(eng::Log::Contains("collide with Player"));
  EXPECT_FALSE(g.follow->enabled());
  EXPECT_EQ(g.anim->currentState(), "fist_fight_A");
  EXPECT_TRUE(g.followZone->activeSelf());
}

}  // namespace
