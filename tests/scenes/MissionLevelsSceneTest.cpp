/*
 * Stages single fights, blows and car hits in levels of the city build and checks how each level
 * answers. Open brings a level into play, and Defeat, MakeBolt and ThreeBolts deal damage by
 * moving kinematic colliders onto a target and off again while frames run. The tests then step the
 * clock and look up dialogs by name, where null means not shown. The kill count and the
 * destroyed-car count are static, so two tests write them directly to reach a win without every
 * fight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/HitCounters.h"
#include "combat/Mover.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "missions/CarDestruction.h"
#include "missions/Destroycounter.h"
#include "player/RobotHealth.h"
#include "scenes/Builds.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/TimeController.h"

namespace {
// At this step three frames are 0.05 s of game time.
constexpr float kFrame = 1.0f / 60.0f;

// Loads the city level at `index` and, with `play`, plays through its intro.
void Open(eng::World& world, int index, bool play = true) {
  world.SetBuild(scenes::MakeBuild("city"));
  // The index is looked up in the build, so SetBuild has to come first. It is the level number
  // plus 3: 4 is Level1, 5 is Level2 and 11 is Level8.
  world.LoadSceneNow(index);
  world.RunFrame(kFrame);
  if (!play) return;
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(eng::PressButton(world, "PlayGamee"));
  world.RunFor(0.2, kFrame);
  ASSERT_TRUE(eng::PressButton(world, "playbtn"));
}

// Ten axe blows on the robot.
void Defeat(eng::World& world) {
  eng::GameObject& robot = *world.FindWithTag("Player");
  eng::GameObject& axe = world.CreateObject("Axe1");
  // Kinematic, so physics does not push the axe off the spot where the test puts it.
  axe.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  axe.AddComponent<eng::SphereCollider>()->setRadius(0.4f);
  const eng::Vector3 away(0, -50, 0);
  axe.transform().setPosition(away);
  // Two frames out of reach first, so that the first blow is a new contact.
  world.RunFrames(2, kFrame);
  // Each blow is 3 frames on the robot and 3 frames away, so the ten take 60 frames, or 1 s.
  // Without the frames away the axe would rest in one long contact.
  for (int i = 0; i < 10; ++i) {
    // The robot's position is read again for each blow, so the axe still meets it if it has moved.
    axe.transform().setPosition(robot.transform().position() + eng::Vector3(0, 1, 0));
    world.RunFrames(3, kFrame);
    axe.transform().setPosition(away);
    world.RunFrames(3, kFrame);
  }
  EXPECT_TRUE(robot.GetComponent<RobotHealth>()->defeated());
  EXPECT_NE(world.Find("PlayerSmoke"), nullptr);
}

// A bolt of the robot's gun, parked below the street.
eng::GameObject& MakeBolt(eng::World& world) {
  // The position is left to ThreeBolts, which moves the bolt off before each hit, so one bolt can
  // serve several targets in turn.
  eng::GameObject& bolt = world.CreateObject("Bolt");
  bolt.setTag("bolt");
  bolt.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  bolt.AddComponent<eng::SphereCollider>()->setRadius(0.2f);
  return bolt;
}

// Three bolt hits on `g`; he stands until the third.
void ThreeBolts(eng::World& world, eng::GameObject& bolt, eng::GameObject& g) {
  const eng::Vector3 away(0, -50, 0);
  for (int hit = 1; hit <= 3; ++hit) {
    bolt.transform().setPosition(away);
    world.RunFrames(2, kFrame);
    // Checked before the hit lands: at hit 1 he is unhurt by this bolt, and at hit 3 this shows
    // that two hits were not enough.
    EXPECT_FALSE(DeadEnemy(&g)) << hit;
    bolt.transform().setPosition(g.transform().position() + eng::Vector3(0, 1, 0.5f));
    world.RunFrames(2, kFrame);
  }
  EXPECT_TRUE(DeadEnemy(&g));
}
}  // namespace

TEST(MissionLevelScene, InLevelOneTheDefeatEndsOnTheRateUsDialogAndItsButtonShowsTheFailure) {
  eng::World world;
  Open(world, 4);
  Defeat(world);
  // The dialog is due about 5 s after the defeat: absent at 4.5 s, there at 4.5 + 0.6 = 5.1 s.
  world.RunFor(4.5, kFrame);
  EXPECT_EQ(world.Find("RateusDia"), nullptr);
  world.RunFor(0.6, kFrame);
  ASSERT_NE(world.Find("RateusDia"), nullptr);
  EXPECT_TRUE(TimeController::isGamePaused);
  ASSERT_TRUE(eng::PressButton(world, "OKbtn"));
  world.RunFrames(2, kFrame);
  EXPECT_EQ(world.Find("RateusDia"), nullptr);
  EXPECT_NE(world.Find("failed"), nullptr);
  EXPECT_EQ(world.Find("success"), nullptr);
}

TEST(MissionLevelScene, InLevelTwoTheDefeatShowsTheFailedDialogTenSecondsLater) {
  eng::World world;
  Open(world, 5);
  Defeat(world);
  // Brackets the ten seconds from below; the next wait brings the total to 10.1 s.
  world.RunFor(9.5, kFrame);
  EXPECT_EQ(world.Find("failed"), nullptr);
  world.RunFor(0.6, kFrame);
  EXPECT_NE(world.Find("failed"), nullptr);
  EXPECT_EQ(world.Find("RateusDia"), nullptr);
}

TEST(MissionLevelScene, LevelTwoEndsInSuccessOnceTheKillCountReachesTwo) {
  eng::World world;
  Open(world, 5);
  // Stands in for two deaths, this level's target.
  Destroycounter::count = 2;
  world.RunFor(12.5, kFrame);
  EXPECT_NE(world.Find("success"), nullptr);
  // The win clears the count, which is static and would otherwise outlive this level.
  EXPECT_EQ(Destroycounter::count, 0);
}

TEST(MissionLevelScene, InLevelTwoTheAxeManAndTheGunmanEachFallToTheirThirdBoltAndTheirDeathsWin) {
  eng::World world;
  Open(world, 5);
  eng::GameObject& bolt = MakeBolt(world);
  // Looked up before the shooting, because his gun is checked after his death.
  eng::GameObject* gunman = world.Find("Gangster1_fire");
  for (const char* name : {"Gangster1_Axeman", "Gangster1_fire"}) {
    SCOPED_TRACE(name);
    eng::GameObject* g = world.Find(name);
    ASSERT_NE(g, nullptr);
    ThreeBolts(world, bolt, *g);
  }
  // The gunman's gun stops with his death; the second death ends the level.
  EXPECT_FALSE(gunman->GetComponentInChildren<Mover>()->enabled());
  // Already back to 0: the second death met the target of two and reset it.
  EXPECT_EQ(Destroycounter::count, 0);
  world.RunFor(12.5, kFrame);
  EXPECT_NE(world.Find("success"), nullptr);
  EXPECT_EQ(world.Find("failed"), nullptr);
}

TEST(MissionLevelScene, TheSideStreetGunmanWakesWhenTheRobotEntersHisZoneAndCalmsWhenItLeaves) {
  eng::World world;
  Open(world, 6, false);
  eng::GameObject& gunman = *world.Find("Gangster1_fire");
  eng::GameObject& robot = *world.FindWithTag("Player");
  EXPECT_NE(world.Find("Gangster1_firehit"), nullptr);
  robot.transform().setPosition({40.0f, 1.0f, 30.0f});
  world.RunFrames(3, kFrame);
  EXPECT_TRUE(gunman.GetComponent<lookatplayer>()->enabled());
  EXPECT_TRUE(gunman.GetComponent<eng::Animator>()->GetBool("g_fire"));
  // Entering swaps the two objects: the hit object goes and the exit object appears.
  EXPECT_EQ(world.Find("Gangster1_firehit"), nullptr);
  EXPECT_NE(world.Find("ExitPlayer_firegangster1"), nullptr);
  robot.transform().setPosition({-5.0f, 1.0f, -8.0f});
  world.RunFrames(3, kFrame);
  EXPECT_FALSE(gunman.GetComponent<lookatplayer>()->enabled());
  EXPECT_FALSE(gunman.GetComponent<eng::Animator>()->GetBool("g_fire"));
  // He calms within three frames of the robot leaving, but the exit object is given 5.2 s to go.
  world.RunFor(5.2, kFrame);
  EXPECT_EQ(world.Find("ExitPlayer_firegangster1"), nullptr);
}

TEST(MissionLevelScene, InLevelOneTheRobotsArmBreaksAParkedCarAndEnoughBrokenCarsWin) {
  eng::World world;
  Open(world, 4);
  eng::GameObject* car = world.Find("ParkedCar1");
  ASSERT_NE(car, nullptr);
  eng::GameObject& arm = world.CreateObject("Arm");
  arm.setTag("RobotArms");
  arm.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  arm.AddComponent<eng::SphereCollider>()->setRadius(0.4f);
  const eng::Vector3 away(0, -50, 0);
  // At most 40 blows of 4 frames each. The car is looked up before each pass, so its pointer is
  // not used once it has gone.
  for (int i = 0; i < 40 && world.Find("ParkedCar1"); ++i) {
    arm.transform().setPosition(away);
    world.RunFrames(2, kFrame);
    arm.transform().setPosition(car->transform().position() + eng::Vector3(1.2f, 0, 0));
    world.RunFrames(2, kFrame);
  }
  EXPECT_EQ(world.Find("ParkedCar1"), nullptr);
  EXPECT_NE(world.Find("Wreck1"), nullptr);
  // A single arm collider adds one here, against seven for a full strike with all six segments.
  EXPECT_EQ(CarDestruction::DestroyedCar, 1);
  // Sets the total directly instead of breaking more cars; the win then shows within two frames.
  CarDestruction::DestroyedCar = 210;
  world.RunFrames(2, kFrame);
  EXPECT_NE(world.Find("success"), nullptr);
}

TEST(MissionLevelScene, InLevelEightEachGangsterOfTheKillCountStreetFallsToHisThirdBoltAndCounts) {
  eng::World world;
  Open(world, 11, false);
  eng::GameObject& bolt = MakeBolt(world);
  int deaths = 0;
  for (const char* name : {"Gangster2_fire", "Gangster2_Fighter", "Gangster1_Axeman", "Gangster1_AxemanG4"}) {
    SCOPED_TRACE(name);
    eng::GameObject* g = world.Find(name);
    ASSERT_NE(g, nullptr);
    ThreeBolts(world, bolt, *g);
    ++deaths;
    // The street's target is three: the third death resets the count.
    EXPECT_EQ(Destroycounter::count, deaths % 3);
    // The logged number is the count before this death: 0, 1, 2, then 0 again after the reset.
    EXPECT_TRUE(world.trace().Contains("log", "Destroy Enemies=" + std::to_string((deaths - 1) % 3)));
  }
}

// A strike of the robot against a Level1 car: both arms, each with its
// upper arm, forearm and fist, live for the strike's 2 s, land on the car's
// face together and bring every hit of the window, so the car breaks and
// counts seven. A kick switches the arms' segments on not at all.
TEST(MissionLevelScene, ARobotStrikeOnALevelOneCarBreaksItAndCountsSeven) {
  eng::World world;
  Open(world, 4);
  world.RunFor(3.0, kFrame);
  eng::GameObject& robot = *world.FindWithTag("Player");
  const std::vector<std::string> segments = {"UpperArm1", "Forearm1", "Fist1", "UpperArm2", "Forearm2", "Fist2"};
  // Checks that all six segments exist, carry the arm tag and have their colliders in the given
  // state.
  auto live = [&](bool on) {
    for (const std::string& name : segments) {
      SCOPED_TRACE(name);
      eng::GameObject* part = world.Find(name);
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(part->tag(), "RobotArms");
      EXPECT_EQ(part->GetComponent<eng::BoxCollider>()->enabled(), on);
    }
  };
  // Against the first car's face (the robot's body 0.05 short of it).
  const eng::Vector3 car = world.Find("ParkedCar1")->transform().position();
  robot.transform().setPosition({car.x, 1.0f, car.z - 1.55f});
  // Drops any speed left from before the move, so the robot does not drift from the car's face.
  robot.GetComponent<eng::Rigidbody>()->setVelocity({});
  ASSERT_TRUE(eng::PressButton(world, "Btn_Kick"));
  world.RunFrames(2, kFrame);
  live(false);
  world.RunFor(1.0, kFrame);
  // Leaves only the strike's own lines in the trace for the count of hits below.
  world.trace().Clear();
  ASSERT_TRUE(eng::PressButton(world, "Btn_Attack"));
  world.RunFrames(1, kFrame);
  live(true);
  world.RunFrames(2, kFrame);
  EXPECT_EQ(world.Find("ParkedCar1"), nullptr);
  EXPECT_NE(world.Find("ParkedCar2"), nullptr);
  EXPECT_EQ(CarDestruction::DestroyedCar, 7);
  const std::vector<std::string> logs = world.trace().Texts("log");
  // rfind with position 0 can match only at the start, so this tests for the prefix.
  const auto points = std::count_if(logs.begin(), logs.end(), [](const std::string& t) { return t.rfind("Hit Count:", 0) == 0; });
  RecordProperty("contact_points_per_strike", static_cast<int>(points));
  EXPECT_GE(points, 19);
  // With the three frames already run this makes 2.05 s since the press, just past the strike's 2
  // s.
  world.RunFor(2.0, kFrame);
  live(false);
}
