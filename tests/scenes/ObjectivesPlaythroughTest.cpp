/*
 * Plays whole objective missions from playthrough scripts and checks how much game time passes
 * between their events. A test fills Playthrough's watch map with named conditions, and may set a
 * per-frame hook, before it calls Play, which runs the script to its end. Play samples the
 * conditions after each frame of a mission level and keeps the first time each one held.
 * Afterwards the test compares those times through At and Between and reads the final state from
 * the world, which lives as long as the Playthrough. The last test loads two levels directly and
 * checks their parts instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleCamera.h"
#include "missions/BombMission.h"
#include "missions/CollectAndBreak.h"
#include "missions/DeliveryCounter.h"
#include "missions/LaserAlarm.h"
#include "missions/RoofParking.h"
#include "combat/lookatplayer.h"
#include "player/PlayerPosition_qx08.h"
#include "player/SetPlayerposition.h"
#include "scenes/Builds.h"
#include "shell/SaveKeys.h"
#include "ScriptFiles.h"

namespace {

// Plays a playthrough from the city build's start and notes the game time at
// which each watched condition first held (sampled after every frame).
struct Playthrough {
  eng::World world;
  // Tested in the map's alphabetical order, which matters where one condition reads another's
  // time. "control" comes before "planted", so it sees the planting one frame later at the
  // earliest; the same goes for "out" and "seated", and for "top" and "up shown".
  std::map<std::string, std::function<bool()>> watch;
  // Holds an entry only for conditions that have held; a missing name means never.
  std::map<std::string, double> first;
  // Optional; runs after the conditions, in mission levels only.
  std::function<void()> every;

  void Play(const std::string& file) {
    const std::string script = scenetest::ReadPlaythrough(file);
    // On failure this returns from Play alone, and the test's own checks still run with no times
    // recorded.
    ASSERT_FALSE(script.empty());
    scenetest::StartBuild(world, "city");
    auto sample = [this] {
      // Only the mission level counts, not the mission-group screen before it.
      const std::string scene = world.activeSceneName();
      // "Level6" passes the prefix test, but so would "LevelSelection", the level list, which
      // therefore needs its own exclusion.
      if (scene.rfind("Level", 0) != 0 || scene == "LevelSelection") return;
      // The lookup comes before the call, so a condition is not evaluated again once it has held
      // and a later change cannot move its time.
      for (auto& [name, holds] : watch)
        if (!first.count(name) && holds()) first[name] = eng::Time::time();
      if (every) every();
    };
    const scenetest::ScriptOutcome played = scenetest::PlayScript(world, script, sample);
    EXPECT_EQ(played.errors, 0) << played.err;
    EXPECT_FALSE(world.trace().Contains("log", "missing reference"));
  }
  bool Shown(const char* name) const { return world.Find(name) != nullptr; }
  double At(const std::string& name) const {
    auto it = first.find(name);
    return it == first.end() ? -1.0 : it->second;
  }
  // Seconds from `from` to `to`; a large negative value when either never held.
  double Between(const std::string& from, const std::string& to) const {
    // Far outside the gaps expected below, so an event that never came fails the check instead of
    // passing as a small difference.
    return At(from) < 0 || At(to) < 0 ? -1000.0 : At(to) - At(from);
  }
  // False when a link is missing: no main camera, no vehicle camera on it, or no fixed target. The
  // target is compared by object address, so it must be the very object found under that name.
  bool FixedOn(const char* point) const {
    const eng::GameObject* main = world.FindWithTag("MainCamera");
    auto* cam = main ? main->GetComponent<eng::VehicleCamera>() : nullptr;
    return cam && cam->enabled() && cam->cameraMode == eng::VehicleCamera::kFixed && cam->fixedTarget &&
           &cam->fixedTarget->gameObject() == world.Find(point);
  }
};

// Also the tolerance for measured gaps: events are seen only after a frame, so a time can be off
// by one.
constexpr double kFrame = 1.0 / 60.0;

}  // namespace

TEST(ObjectivesPlaythrough, ThePlantedBombGivesControlBackCutsBlowsUpAndSucceedsOnTime) {
  Playthrough p;
  p.watch["planted"] = [&] { return p.Shown("Bomb"); };
  // The planting guard keeps a panel shown before the bomb from counting as control given back.
  p.watch["control"] = [&] { return p.At("planted") >= 0 && p.Shown("Robotpanel"); };
  p.watch["cut"] = [&] { return p.FixedOn("BombEndCam"); };
  p.watch["blast"] = [&] { return p.Shown("Bombfusion"); };
  p.watch["success"] = [&] { return p.Shown("success"); };
  p.Play("bomb.txt");
  EXPECT_NEAR(p.Between("planted", "control"), 5.0, kFrame);
  // All four gaps are measured from the planting, so the blast comes 15 - 12 = 3 s after the cut
  // and the success 3 s after the blast.
  EXPECT_NEAR(p.Between("planted", "cut"), 12.0, kFrame);
  EXPECT_NEAR(p.Between("planted", "blast"), 15.0, kFrame);
  EXPECT_NEAR(p.Between("planted", "success"), 18.0, kFrame);
  EXPECT_FALSE(p.Shown("failed"));
  EXPECT_TRUE(p.Shown("ArmyMan1_Hit"));  // the beam was never touched
  EXPECT_FALSE(p.Shown("Armyman1Collider"));
  // Game time stands still once the success dialog is up.
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

TEST(ObjectivesPlaythrough, TheLaserCatchesTheRobotAndTheMissionFailsTwelveSecondsLater) {
  Playthrough p;
  p.watch["caught"] = [&] { return p.Shown("AlarmSoldier1"); };
  // Holds on absence, so the beam has to be on from the first sampled frame; otherwise the time
  // would fall before the catch and the gap would be negative.
  p.watch["beam off"] = [&] { return !p.Shown("ArmyMan1_Hit"); };
  p.watch["cut"] = [&] { return p.FixedOn("BombEndCam"); };
  p.watch["failed"] = [&] { return p.Shown("failed"); };
  p.Play("alarm.txt");
  ASSERT_GT(p.At("caught"), 0.0);
  EXPECT_NEAR(p.Between("caught", "beam off"), 2.3, kFrame);
  // The failure uses the same end camera as the blast, but 6 s after the catch, with the dialog 6
  // s after that.
  EXPECT_NEAR(p.Between("caught", "cut"), 6.0, kFrame);
  EXPECT_NEAR(p.Between("caught", "failed"), 12.0, kFrame);
  EXPECT_FALSE(p.Shown("Bomb"));  // never planted
  EXPECT_FALSE(p.Shown("success"));
  EXPECT_FALSE(p.world.Find("robot")->GetComponent<eng::Animator>()->enabled());  // the pose holds
  EXPECT_EQ(p.world.Find("char_shadow")->GetComponent<eng::Rigidbody>()->constraints(), eng::kFreezeAll);
  EXPECT_TRUE(p.world.trace().Contains("audio", "AlarmSpeaker: alarm"));
}

TEST(ObjectivesPlaythrough, TheArmyCarBlownUpInTheGateWinsThreeSecondsLater) {
  Playthrough p;
  p.watch["seated"] = [&] { return p.Shown("ArmySeated"); };
  // Before the robot sits down the seated figure is absent too, so absence counts only after
  // "seated" has held.
  p.watch["out"] = [&] { return p.At("seated") >= 0 && !p.Shown("ArmySeated"); };
  // Static state of the gate; it converts to true while a car is held there.
  p.watch["in gate"] = [&] { return GateEnter::CarATGate.get(); };
  p.watch["blown"] = [&] { return p.Shown("Bombfusion"); };
  p.watch["success"] = [&] { return p.Shown("success"); };
  p.Play("armycar.txt");
  EXPECT_NEAR(p.Between("seated", "out"), 8.0, kFrame);
  // A positive gap proves the order: the car was in the gate before it blew up.
  EXPECT_GT(p.Between("in gate", "blown"), 0.0);
  EXPECT_NEAR(p.Between("blown", "success"), 3.0, kFrame);
  EXPECT_FALSE(p.Shown("failed"));
}

TEST(ObjectivesPlaythrough, FourCarsDrivenOntoTheTransporterWinTwentyFiveSecondsAfterTheFourth) {
  Playthrough p;
  for (int n = 1; n <= 4; ++n) {
    const std::string car = "Car blue_" + std::to_string(n);
    const std::string copy = "ParkedCopy" + std::to_string(n);
    // The copy's name is captured by value because the string ends with this loop pass, while the
    // condition runs later, inside Play.
    p.watch[car] = [&p, copy] { return p.world.Find(copy.c_str()) != nullptr; };
  }
  p.watch["success"] = [&] { return p.Shown("success"); };
  p.Play("transport.txt");
  // The third mission group starts in the manager's third car and takes the
  // next with Tab.
  const int order[] = {3, 4, 1, 2};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_GT(p.At("Car blue_" + std::to_string(order[i])), 0.0);
    if (i > 0) {
      // Checks the order as well as the pace, since a car parked before its predecessor would give
      // a negative gap.
      EXPECT_GT(p.Between("Car blue_" + std::to_string(order[i - 1]), "Car blue_" + std::to_string(order[i])), 10.0);
    }
  }
  EXPECT_NEAR(p.Between("Car blue_4", "success"), 25.0, kFrame);
  // Build index 8 is mission level 6: its markers lit, the others not.
  for (const char* lit : {"P2_L6", "P3_L6", "P4_L6"}) EXPECT_TRUE(p.Shown(lit)) << lit;
  for (const char* dark : {"P2_L5", "P3_L7", "P4_L1"}) EXPECT_FALSE(p.Shown(dark)) << dark;
  EXPECT_TRUE(p.world.FindWithTag("civilian4")->GetComponent<eng::Animator>()->GetBool("isWalking"));
  EXPECT_FALSE(p.world.prefs().HasKey("PreviousPlayer"));
}

TEST(ObjectivesPlaythrough, TheLoadedTruckDrivenIntoTheSiteDeliversItselfAndItsDrumsForTheSuccess) {
  Playthrough p;
  for (const char* fence : {"FenceOnTruck1", "FenceOnTruck2", "FenceOnTruck3"})
    p.watch[fence] = [&p, fence] { return p.Shown(fence); };
  p.watch["buttons"] = [&] { return p.Shown("TruckUp") && p.Shown("TruckLeft"); };
  p.watch["success"] = [&] { return p.Shown("success"); };
  p.Play("truck.txt");
  EXPECT_GT(p.Between("FenceOnTruck1", "FenceOnTruck3"), 0.0);
  // Exactly zero, as both conditions must first hold in the same sampled frame and so get the same
  // time.
  EXPECT_EQ(p.Between("FenceOnTruck3", "buttons"), 0.0);  // with the last fence
  EXPECT_GT(p.Between("buttons", "success"), 1.0);
  EXPECT_FALSE(p.Shown("CarriedFence2"));
  // Read after the run: the goal's counters and the texts on screen have to agree, one truck of 1
  // and five drums of 5.
  auto* goal = p.world.Find("DeliverySite")->GetComponent<Failsucess>();
  EXPECT_EQ(goal->totalemen, 1);
  EXPECT_EQ(goal->drumcount, 5);
  EXPECT_EQ(goal->trucktext->text, "1/1");
  EXPECT_EQ(goal->drumtext->text, "5/5");
  EXPECT_GT(p.At("success"), 0.0);
  EXPECT_FALSE(p.Shown("gameover"));
}

TEST(ObjectivesPlaythrough, ACarParkedOnTheSpotRidesTheLiftUpAndDrivesOffOntoTheRoof) {
  Playthrough p;
  float carTop = 0.0f;
  p.every = [&] {
    // Keeps the greatest height reached, which the final position alone would not show.
    if (eng::GameObject* car = p.world.Find("RoofCar")) carTop = std::max(carTop, car->transform().position().y);
  };
  p.watch["parked"] = [&] { return p.Shown("LiftRing"); };
  p.watch["up shown"] = [&] { return p.Shown("UpButton1"); };
  p.watch["rising"] = [&] { return p.world.Find("Lift1")->GetComponent<RoofParking>()->enabled(); };
  // The button is also absent before it first appears, so its absence means the top only after "up
  // shown" has held.
  p.watch["top"] = [&] { return p.At("up shown") >= 0 && !p.Shown("UpButton1"); };
  p.Play("rooflift.txt");
  EXPECT_NEAR(p.Between("parked", "up shown"), 7.0, kFrame);
  EXPECT_GT(p.Between("rising", "top"), 6.0);
  EXPECT_EQ(switchonParking::ParkingName.get(), "RoofParking1_1");
  const float lift = p.world.Find("Lift1")->transform().position().y;
  // The lift starts at -0.2, so it should stop near 5.9.
  EXPECT_NEAR(lift, -0.2f + 6.1f, 0.1f);  // 6.1 s at one unit a second
  EXPECT_GT(carTop, 6.0f);                // the car rode up with it
  const eng::Vector3 car = p.world.Find("RoofCar")->transform().position();
  EXPECT_GT(car.y, 6.0f);
  EXPECT_GT(car.z, 6.0f) << car.y;  // on the roof
  // The component is on only for the ride, which is why its first enabled frame marks "rising".
  EXPECT_FALSE(p.world.Find("Lift1")->GetComponent<RoofParking>()->enabled());
  EXPECT_TRUE(p.Shown("GameControls"));
  EXPECT_EQ(p.world.FindWithTag("MainCamera")->GetComponent<eng::VehicleCamera>()->cameraMode,
            eng::VehicleCamera::kFollow);
  EXPECT_FALSE(p.Shown("LiftMarker1"));
  EXPECT_TRUE(p.world.trace().Contains("audio", "Lift1: liftsound (one shot)"));
}

TEST(ObjectivesPlaythrough, TheCollectCarSpendsThreeItemsOnTheDrumAndWinsAtFifteen) {
  Playthrough p;
  int most = 0;
  // The count falls when the drum takes its items, so the peak is tracked apart from the final
  // value: 6, then 3, then 3 + 12 = 15.
  p.every = [&] { most = std::max(most, PickUp::totalCollectedBottles.get()); };
  p.watch["drum broken"] = [&] { return !p.Shown("Drum1"); };
  p.watch["success"] = [&] { return p.Shown("success"); };
  p.Play("collect.txt");
  EXPECT_GT(p.Between("drum broken", "success"), 0.0);
  EXPECT_EQ(PickUp::totalCollectedBottles, 15);
  EXPECT_EQ(most, 15);  // 6 before the drum, 3 spent, 12 after
  EXPECT_FALSE(p.Shown("PickItem18"));
}

TEST(ObjectiveLevels, TheBombLevelsGiveTheRobotItsSwitchedOffRideAndAlarmParts) {
  eng::World world;
  // Set before the loads, so that both levels are built for this group.
  eng::PlayerPrefs::SetInt(SaveKeys::SelectedPlayer, 2);  // the objectives' mission group
  world.SetBuild(scenes::MakeBuild("city"));
  for (int index : {9, 10}) {  // Level6, Level7
    SCOPED_TRACE(index);
    ASSERT_TRUE(world.LoadSceneNow(index));
    world.RunFrames(2, 0.02f);
    eng::GameObject& player = *world.Find("char_shadow");
    ASSERT_NE(player.GetComponent<lookatplayer>(), nullptr);
    // The part must be present and off: a missing component would fail the ASSERT above, and an
    // enabled one fails here.
    EXPECT_FALSE(player.GetComponent<lookatplayer>()->enabled());
    ASSERT_NE(player.GetComponent<SetPlayerposition>(), nullptr);
    EXPECT_FALSE(player.GetComponent<SetPlayerposition>()->enabled());
    EXPECT_FALSE(player.GetComponent<PlayerPosition_qx08>()->enabled());
    ASSERT_NE(world.Find("robot")->GetComponent<missionfailed>(), nullptr);
    EXPECT_FALSE(world.Find("robot")->GetComponent<missionfailed>()->enabled());
    EXPECT_NE(world.FindWithTag("Bomb"), nullptr);
  }
}
