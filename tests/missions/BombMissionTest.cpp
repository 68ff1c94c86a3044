/*
 * Plays the bomb, laser, army-car and water objectives in a simulated level and checks the state
 * they leave behind. Each fixture sets place to add its own scene pieces, Open starts a build
 * index, and helpers move the player or the car, press buttons and let time pass. Many delays are
 * checked from both sides, just before and just after they are due. The build index decides where
 * a result shows. Statics such as Rateus::missionSuccess outlive a level, so tests that depend on
 * them set them before Open.
 */
#include <gtest/gtest.h>

#include "ObjectiveLevel.h"
#include "ads/Rateus.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "missions/BombMission.h"
#include "missions/CharterScript.h"
#include "missions/LaserAlarm.h"
#include "missions/WaterFalls.h"
#include "missions/thegoal_qx08.h"
#include "player/PlayerPosition_qx08.h"
#include "player/SetPlayerposition.h"
#include "player/ThirdPersonPlayerControl.h"
#include "scenes/BombSite.h"
#include "scenes/CityStreets.h"
#include "scenes/LaserField.h"
#include "shell/TimeController.h"

namespace {

const eng::Vector3 kSite{10.0f, 1.0f, 10.0f};

// The bomb site and the laser field stand apart, so a test can enter one without the other. The
// tests reach each by passing Put the coordinates used here.
struct BombLevel : ObjectiveLevel {
  BombLevel() {
    place = [](eng::World& w) {
      scenes::PlaceBombSite(w, kSite);
      scenes::PlaceLaserField(w, {-20.0f, 1.0f, 30.0f});
    };
  }
  eng::Rigidbody& Player() { return *Obj("char_shadow").GetComponent<eng::Rigidbody>(); }
  // The robot steps into the site and presses the shown bomb button.
  void Plant() {
    Put("char_shadow", kSite);
    Frames(2);
    // A failed ASSERT returns from Plant only; the calling test carries on.
    ASSERT_TRUE(Shown("BombBtn"));
    ASSERT_TRUE(eng::PressButton(world, "BombBtn"));
  }
  std::string RobotState() {
    return Obj("robot").GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).name;
  }
};

}  // namespace

TEST_F(BombLevel, ThePlantedBombKeepsItsTimelineAndEachBuildIndexItsResult) {
  // Of these, 2 and 11 have no result: hub is false and the index isn't 4, so the checks at the
  // end expect no panel, no pause and no new ad.
  for (int index : {3, 4, 5, 6, 7, 9, 10, 2, 11}) {
    SCOPED_TRACE(index);
    // Both are static, and the previous round may have left them true.
    TimeController::isGamePaused = false;
    Rateus::missionSuccess = false;
    Open(index);
    const int ads = Interstitials();
    Plant();
    EXPECT_FALSE(Shown("BombBtn"));
    EXPECT_TRUE(Shown("Bomb"));
    EXPECT_FALSE(Shown("Robotpanel"));
    EXPECT_EQ(RobotState(), "wave_hip_hop_dance");
    EXPECT_EQ(Player().constraints(), eng::kFreezeAll);
    EXPECT_FALSE(Obj("char_shadow").GetComponent<ThirdPersonPlayerControl>()->enabled());
    EXPECT_FALSE(Obj("BombSite").GetComponent<eng::CapsuleCollider>()->enabled());  // single use
    // Counted from the press, control returns at 5 s, the end camera takes over at 12 s, the blast
    // comes at 15 s and the result at 18 s. The waits add up to 4.98, 5.02, 11.98, 12.02, 14.98,
    // 15.02, 17.98 and 18.02 s, so each event is bracketed by 0.02 s.
    Seconds(4.98);
    EXPECT_FALSE(Shown("Robotpanel"));
    Seconds(0.04);
    EXPECT_TRUE(Shown("Robotpanel"));
    EXPECT_EQ(Player().constraints(), eng::kFreezeRotation);
    EXPECT_TRUE(Obj("char_shadow").GetComponent<ThirdPersonPlayerControl>()->enabled());
    Seconds(6.96);
    EXPECT_FALSE(CameraFixedOn("BombEndCam"));
    Seconds(0.04);
    EXPECT_TRUE(CameraFixedOn("BombEndCam"));
    EXPECT_FALSE(Shown("RobotCam"));
    Seconds(2.96);
    EXPECT_FALSE(Shown("Bombfusion"));
    Seconds(0.04);
    EXPECT_TRUE(Shown("Bombfusion"));
    EXPECT_TRUE(Shown("Bombcollider"));
    for (const char* gone : {"Armyman1Collider", "Armyman2Collider", "Tower1Collider", "Tower2Collider"})
      EXPECT_FALSE(Shown(gone)) << gone;
    // Index 6 alone starts the bridge animation and hides the man on it at the blast. By the time
    // of the result the animator is off again and the blast effect hidden.
    EXPECT_EQ(Obj("Bridge").GetComponent<eng::Animator>()->enabled(), index == 6);
    EXPECT_EQ(Shown("BridgeArmyMan"), index != 6);
    Seconds(2.96);
    EXPECT_FALSE(Succeeded());
    EXPECT_FALSE(Shown("RateusDia"));
    Seconds(0.04);
    const bool hub = index == 3 || (index >= 5 && index <= 10);
    EXPECT_EQ(Succeeded(), hub);
    EXPECT_EQ(Shown("RateusDia"), index == 4);
    EXPECT_EQ(Rateus::missionSuccess.get(), index == 4);
    EXPECT_EQ(TimeController::isGamePaused.get(), hub || index == 4);
    EXPECT_EQ(Interstitials() > ads, hub || index == 4);
    if (index == 6) {
      EXPECT_FALSE(Obj("Bridge").GetComponent<eng::Animator>()->enabled());
      EXPECT_FALSE(Shown("Bombfusion"));
    }
  }
}

TEST_F(BombLevel, TheButtonShowsOnlyWhileThePlayerStandsInTheSite) {
  Open(5);
  // The player arrives with a speed of 3, so the near-zero speed afterwards shows that entering
  // the site stops the body.
  Player().setVelocity({0, 0, 3});
  Put("char_shadow", kSite);
  Frames(2);
  EXPECT_TRUE(Shown("BombBtn"));
  EXPECT_NEAR(Player().velocity().magnitude(), 0.0f, 0.1f);
  Put("char_shadow", kSite + eng::Vector3(0, 0, 8));
  Frames(2);
  EXPECT_FALSE(Shown("BombBtn"));
}

TEST_F(BombLevel, DeathAtTheBlastCancelsTheSuccessAndFailsFourSecondsLater) {
  for (int index : {5, 4}) {
    SCOPED_TRACE(index);
    // Starts as true, so that the last check can show the failure clearing it.
    Rateus::missionSuccess = true;
    Open(index);
    Plant();
    Seconds(16);  // the blast is out, the success due in 2 s
    Put("char_shadow", kSite);
    Frames(2);
    EXPECT_FALSE(Obj("char_shadow").GetComponent<eng::CapsuleCollider>()->enabled());
    EXPECT_EQ(Player().constraints(), eng::kFreezeAll);
    // 3.9 s from the death is about 19.9 s from the press, beyond the 18 s at which the success
    // was due, so its absence means it was cancelled. The next 0.2 s cross the four-second mark of
    // the failure.
    Seconds(3.9);
    EXPECT_FALSE(Succeeded());
    EXPECT_FALSE(Failed());
    EXPECT_FALSE(Shown("RateusDia"));
    Seconds(0.2);
    EXPECT_FALSE(Succeeded());
    EXPECT_EQ(Failed(), index == 5);
    EXPECT_EQ(Shown("RateusDia"), index == 4);
    EXPECT_FALSE(Rateus::missionSuccess);
  }
}

TEST_F(BombLevel, TheLaserAfterPlantingStopsTheBombAndFailsTwelveSecondsAfterTheCatch) {
  for (int index : {7, 4}) {
    SCOPED_TRACE(index);
    Rateus::missionSuccess = true;
    Open(index);
    Plant();
    Seconds(6);  // control is back
    const int ads = Interstitials();
    Put("char_shadow", {-20.0f, 1.0f, 30.0f});
    Frames(2);
    EXPECT_FALSE(Shown("Robotpanel"));
    EXPECT_EQ(Player().constraints(), eng::kFreezeAll);
    EXPECT_TRUE(Shown("AlarmSoldier2"));
    EXPECT_FALSE(Shown("LaserWall3"));
    EXPECT_TRUE(Obj("ArmyRunner").GetComponent<thegoal_qx08>()->enabled());
    EXPECT_EQ(Obj("ArmyRunner").GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).name,
              "rifle_run_inPlace");
    // The beam is one of the soldiers' beams: its guard stops to aim.
    EXPECT_FALSE(Obj("ArmyGuard").GetComponent<eng::NavAgent>()->enabled());
    EXPECT_EQ(Obj("ArmyGuard").GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).name,
              "rifle_aiming_idle");
    // From here the waits after the catch add up to 1.52, 2.32, 5.98, 11.88 and 12.08 s, not
    // counting the two frames above.
    Seconds(1.52);
    EXPECT_EQ(RobotState(), "waving");
    Seconds(0.8);
    EXPECT_FALSE(Shown("ArmyMan1_Hit"));
    EXPECT_FALSE(Obj("robot").GetComponent<eng::Animator>()->enabled());
    Seconds(3.66);
    EXPECT_TRUE(CameraFixedOn("BombEndCam"));
    // The catch came 6 s after the press, so this wait ends about 17.9 s into the bomb's timeline,
    // past the blast due at 15 s. The wait after it also passes the 18 s at which the success was
    // due.
    Seconds(5.9);
    EXPECT_FALSE(Failed());
    EXPECT_FALSE(Shown("Bombfusion"));  // the bomb never goes off
    Seconds(0.2);
    EXPECT_EQ(Failed(), index == 7);
    EXPECT_EQ(Shown("RateusDia"), index == 4);
    EXPECT_FALSE(Rateus::missionSuccess);
    EXPECT_GT(Interstitials(), ads);
    EXPECT_FALSE(Succeeded());
  }
}

namespace {

struct ArmyCarLevel : ObjectiveLevel {
  ArmyCarLevel() {
    place = [](eng::World& w) { scenes::PlaceArmyCar(w, {20.0f, 0.75f, 0.0f}, {20.0f, 0.75f, 30.0f}); };
  }
  // CharterScript goes off before the move, so that it can't act on the car while the test relies
  // on its position.
  void HoldCar(const eng::Vector3& at) {
    Obj("CarEmty").GetComponent<CharterScript>()->setEnabled(false);
    Put("CarEmty", at);
  }
};

}  // namespace

TEST_F(ArmyCarLevel, TheRobotTouchingTheCarRidesInItAndStepsOutEightSecondsLater) {
  Open(5);
  HoldCar({0.0f, 0.75f, -5.0f});
  Frames(1);
  // The player is set down 2.3 from the car's position along z, and the contact alone starts the
  // ride, with no button pressed.
  Put("char_shadow", {0.0f, 1.0f, -7.3f});
  Frames(3);
  EXPECT_TRUE(Shown("ArmySeated"));
  EXPECT_TRUE(Shown("Bomb2Btn"));
  EXPECT_TRUE(Shown("ArmyCarBomb"));
  EXPECT_FALSE(Shown("ArmyHint1"));
  EXPECT_TRUE(Shown("ArmyHint2"));
  EXPECT_FALSE(Shown("robot"));
  EXPECT_TRUE(CameraFixedOn("ArmyCarCam"));
  eng::GameObject& player = Obj("char_shadow");
  EXPECT_TRUE(player.GetComponent<SetPlayerposition>()->enabled());
  EXPECT_FALSE(player.GetComponent<ThirdPersonPlayerControl>()->enabled());
  Seconds(7.9);
  EXPECT_TRUE(Shown("ArmySeated"));
  Seconds(0.2);
  EXPECT_FALSE(Shown("ArmySeated"));
  EXPECT_TRUE(Shown("robot"));
  // Stepping out doesn't free the player object: its body is fully frozen and both position
  // scripts are off.
  EXPECT_EQ(player.GetComponent<eng::Rigidbody>()->constraints(), eng::kFreezeAll);
  EXPECT_FALSE(player.GetComponent<PlayerPosition_qx08>()->enabled());
  EXPECT_FALSE(player.GetComponent<SetPlayerposition>()->enabled());
}

TEST_F(ArmyCarLevel, TheGateFlagFollowsTheArmyCarAndAStaleFlagIsClearedWhenALevelStarts) {
  GateEnter::CarATGate = true;  // left by an earlier scene
  Open(5);
  EXPECT_FALSE(GateEnter::CarATGate);
  // z = 30 is the second position given to PlaceArmyCar, and there the gate flag comes on; z = 50
  // is clear of it.
  HoldCar({20.0f, 0.75f, 30.0f});
  Frames(2);
  EXPECT_TRUE(GateEnter::CarATGate);
  EXPECT_TRUE(eng::Log::Contains("car enter=True"));
  Put("CarEmty", {20.0f, 0.75f, 50.0f});
  Frames(2);
  EXPECT_FALSE(GateEnter::CarATGate);
  EXPECT_TRUE(eng::Log::Contains("car enter=False"));
}

TEST_F(ArmyCarLevel, TheCarBlownUpInTheGateWinsAndOutsideFailsEachThreeSecondsLaterOnce) {
  struct Case {
    int index;
    bool inGate;
  };
  for (const Case& c : {Case{9, true}, Case{9, false}, Case{4, true}, Case{4, false}}) {
    SCOPED_TRACE(c.index * 10 + c.inGate);
    Rateus::missionSuccess = false;
    Open(c.index);
    HoldCar({20.0f, 0.75f, c.inGate ? 30.0f : 10.0f});
    Frames(2);
    ASSERT_EQ(GateEnter::CarATGate.get(), c.inGate);
    const int ads = Interstitials();
    // The robot doesn't ride in the car here, so the button is shown by hand.
    OnCanvas("Bomb2Btn").SetActive(true);
    ASSERT_TRUE(eng::PressButton(world, "Bomb2Btn"));
    EXPECT_TRUE(Shown("Bombfusion"));
    EXPECT_TRUE(Obj("CarEmty").GetComponent<eng::Animator>()->enabled());
    EXPECT_FALSE(Obj("CarEmty").GetComponent<CharterScript>()->enabled());
    EXPECT_EQ(Interstitials(), ads + 1);
    ASSERT_TRUE(eng::PressButton(world, "Bomb2Btn"));  // a second press does nothing
    EXPECT_EQ(Interstitials(), ads + 1);
    Seconds(2.96);
    EXPECT_FALSE(Succeeded() || Failed() || Shown("RateusDia"));
    Seconds(0.04);
    // Build index 4 wins on the rate-us panel; its army-car failure still
    // goes to the hub.
    const bool rateUs = c.inGate && c.index == 4;
    EXPECT_EQ(Succeeded(), c.inGate && !rateUs);
    EXPECT_EQ(Shown("RateusDia"), rateUs);
    EXPECT_EQ(Rateus::missionSuccess.get(), rateUs);
    EXPECT_EQ(Failed(), !c.inGate);
    // Two of ours, then the hub's own (none on the rate-us panel).
    EXPECT_EQ(Interstitials(), ads + (rateUs ? 2 : 3));
  }
}

TEST_F(ArmyCarLevel, BlowingUpTheCarCancelsTheRobotsWayOut) {
  Open(5);
  HoldCar({0.0f, 0.75f, -5.0f});
  Frames(1);
  Put("char_shadow", {0.0f, 1.0f, -7.3f});
  Frames(3);
  ASSERT_TRUE(Shown("ArmySeated"));
  ASSERT_TRUE(eng::PressButton(world, "Bomb2Btn"));
  EXPECT_EQ(Obj("ArmySeated").GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).name,
            "sword_and_shield_death");
  // 9 s is past the 8 s after which the robot would have stepped out.
  Seconds(9);
  EXPECT_TRUE(Shown("ArmySeated"));
  EXPECT_FALSE(Shown("robot"));
}

TEST_F(ObjectiveLevel, TheWaterTriggersPlayTheFallAndTheLanding) {
  place = [](eng::World& w) {
    auto* fall = scenes::BuildTriggerBox(w, "FallWater", {10, 1, 0}, {2, 2, 2}).AddComponent<falldown_water>();
    fall->robot = w.Find("robot");
    fall->fallingdown_collider = &w.CreateObject("FallLanding");
    // Starts inactive, so that Shown later proves the trigger switched it on.
    fall->fallingdown_collider->SetActive(false);
    scenes::BuildTriggerBox(w, "FallWater2", {20, 1, 0}, {2, 2, 2}).AddComponent<falldown_water2>()->robot =
        w.Find("robot");
  };
  Open(5);
  Obj("char_shadow").GetComponent<ThirdPersonPlayerControl>()->setEnabled(false);  // no running pose
  auto state = [&] { return Obj("robot").GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).name; };
  Put("char_shadow", {10, 1, 0});
  Frames(2);
  EXPECT_EQ(state(), "falling_idle");
  EXPECT_TRUE(Shown("FallLanding"));
  Put("char_shadow", {20, 1, 0});
  Frames(2);
  EXPECT_EQ(state(), "falling_to_landing");
  EXPECT_FALSE(Shown("FallWater2"));
}
