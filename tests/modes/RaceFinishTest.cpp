/*
 * Drives a launched dog race by setting dogs down on the finish, lap and waypoint triggers, then
 * reads the result panel, coins and saved keys. BuiltRace does the common part: it saves the given
 * values, loads the race at a chosen build index and skips the countdown. The index matters
 * because a win is saved under a tournament key chosen by it. Only the first arrival counts: a win
 * opens its dialog after 2 s, a loss at once, and both stop the time scale until a test sets it
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "missions/thegoal_qx08.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsUpdate.h"
#include "modes/DogRaceEnd_qx08.h"
#include "modes/MissionCompleteTrue.h"
#include "modes/SwatControllertest.h"
#include "shell/ManageTourment_qx08.h"
#include "RaceFixture.h"

namespace {

constexpr float kFrame = racefix::kFrame;

// A race scene at build index `index` of a build of stand-ins.
struct BuiltRace {
  eng::World w;
  scenes::RaceParts parts;
  explicit BuiltRace(int index, std::initializer_list<std::pair<const char*, int>> saved = {}) {
    for (const auto& [key, value] : saved) w.prefs().SetInt(key, value);
    eng::Build b;
    // Empty scenes fill the places before the race: for index 5 they are Other0 to Other4, and the
    // race is the sixth scene.
    for (int i = 0; i < index; ++i) b.scenes.push_back({"Other" + std::to_string(i), [](eng::World&) {}});
    // The lambda writes into this object's `parts`, so a BuiltRace must stay where it was
    // constructed while its world can load the scene.
    b.scenes.push_back({"Race", [this](eng::World& world) { parts = scenes::BuildRaceScene(world, {}); }});
    w.SetBuild(b);
    EXPECT_TRUE(w.LoadSceneNow(index));
    w.RunFrame(kFrame);
    EXPECT_TRUE(eng::PressButton(w, "PlayGamee"));
    w.RunFrames(2, kFrame);
    EXPECT_TRUE(eng::PressButton(w, "playbtn"));
    w.RunFrames(2, kFrame);
  }
  // Tells what Find can reach. Content switched on inside a hidden panel needs its own flag read
  // instead: after a win `won` is true 2 s before "failed" is shown.
  bool shown(const char* name) { return w.Find(name) != nullptr; }
  // The result content, which lies in the failed panel.
  bool won() { return parts.finish->successs->activeSelf(); }
  bool lossShown() { return parts.finish->loss->activeSelf(); }
  bool nextShown() { return parts.finish->nxtbtn->activeSelf(); }
  eng::Vector3 finishLine() { return w.Find("Finish")->transform().position(); }
  void arrive(eng::GameObject* dog) {
    dog->transform().setPosition(finishLine());
    w.RunFrames(2, kFrame);
  }
  std::string text(const char* name) { return w.Find(name)->GetComponent<eng::Text>()->text; }
};

}  // namespace

TEST(RaceFinish, TheFirstDogDecidesAWin) {
  BuiltRace r(5, {{"TotalCoins", 1000}});
  // Both buttons stay held to the end, so the speed of 5 after the finish has to come from the
  // finish and not from letting go.
  r.w.Find("RunBtn")->GetComponent<eng::EventTrigger>()->SendPointerDown({});
  r.w.Find("nitrobtn1")->GetComponent<eng::EventTrigger>()->SendPointerDown({});
  r.w.RunFrames(5, kFrame);
  r.arrive(r.parts.dog);
  EXPECT_TRUE(r.won());
  EXPECT_TRUE(r.shown("winparticles"));
  EXPECT_FALSE(r.lossShown());
  EXPECT_FALSE(r.shown("Robotpanel"));
  EXPECT_FALSE(r.shown("failed")) << "the result dialog comes 2 s later";
  EXPECT_FALSE(r.parts.dog->GetComponent<eng::CapsuleCollider>()->enabled());
  EXPECT_FALSE(r.parts.dog->GetComponent<eng::Rigidbody>()->useGravity());
  EXPECT_FLOAT_EQ(r.parts.dog->GetComponent<eng::NavAgent>()->speed, 5.0f);
  auto* camera = r.parts.camera->GetComponent<eng::VehicleCamera>();
  EXPECT_EQ(camera->cameraMode, eng::VehicleCamera::kFixed);
  EXPECT_EQ(camera->fixedTarget.get(), &r.w.Find("raceendcam")->transform());
  EXPECT_FALSE(r.parts.control->enabled());
  EXPECT_TRUE(r.w.FindWithTag("Score_update")->GetComponent<CoinsCounter>()->finalcounter);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("OpenTournment2"), 1);
  EXPECT_EQ(ManageTourment_qx08::OpenTournment2, 0);
  // A rival afterwards changes nothing.
  r.arrive(r.parts.rivals[0]);
  EXPECT_TRUE(r.won());
  EXPECT_FALSE(r.shown("failed"));
  r.w.RunFor(2.0, kFrame);
  EXPECT_TRUE(r.shown("failed"));
  EXPECT_TRUE(r.won()) << "the win content stays on";
  EXPECT_TRUE(r.nextShown());
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("TotalCoins"), 1300);
  EXPECT_TRUE(r.parts.control->nitrobtn1->activeSelf()) << "the stopped controller never ends the boost";
  EXPECT_FALSE(r.parts.control->nitrobtn2->activeSelf());
  // The final counter rolls in real time while the dialog holds the game.
  r.w.RunFor(2.0, kFrame);
  const int rolled = std::stoi(r.text("countercoinstxt"));
  EXPECT_GE(rolled, 200);
  EXPECT_LE(rolled, 301);
  // The 2.5 s stop waits for the time scale to run again.
  EXPECT_TRUE(r.parts.dog->GetComponent<eng::Animator>()->enabled());
  eng::Time::setTimeScale(1.0f);
  // Game time stood still from about 2 s after the finish, so some 0.5 s of the 2.5 s were left;
  // 0.6 s covers them.
  r.w.RunFor(0.6, kFrame);
  EXPECT_FALSE(r.parts.dog->GetComponent<eng::Animator>()->enabled());
  EXPECT_FLOAT_EQ(r.parts.dog->GetComponent<eng::NavAgent>()->speed, 0.0f);
}

// A win raises OpenTournment1, 2 or 3 for the indexes 4, 5 and 6; 3 and 7 lie just outside and
// save nothing. A missing key counts as 0, so index 5 without one saves 1, while a saved 3 at
// index 4 becomes 4.
TEST(RaceFinish, TournamentProgressByBuildIndex) {
  struct Case {
    int index;
    int saved;  // -1: no key yet
    const char* key;
    int after;
  };
  const Case cases[] = {{5, -1, "OpenTournment2", 1}, {5, 1, "OpenTournment2", 2}, {4, 3, "OpenTournment1", 4},
                        {6, 0, "OpenTournment3", 1},  {3, -1, "OpenTournment1", -1}, {7, -1, "OpenTournment3", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // A new world for each case starts with no saved keys, which the HasKey checks below rely on.
    eng::World w;
    if (c.saved >= 0) eng::PlayerPrefs::SetInt(c.key, c.saved);
    DogRaceEnd_qx08::RecordTournamentWin(c.index);
    // The default of -1 tells an absent key from a saved 0, so the cases that expect -1 prove that
    // nothing was written.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(c.key, -1), c.after);
    for (const char* other : {"OpenTournment1", "OpenTournment2", "OpenTournment3"})
      if (std::string(other) != c.key) {
        EXPECT_FALSE(eng::PlayerPrefs::HasKey(other));
      }
  }
}

TEST(RaceFinish, ARivalFirstLosesAndSavesNothing) {
  BuiltRace r(4, {{"TotalCoins", 700}, {"HighScore", 3}});
  r.w.RunFor(5.0, kFrame);  // the score counts
  const size_t writes = r.w.trace().Count("pref");
  r.arrive(r.parts.rivals[3]);
  EXPECT_TRUE(r.shown("failed"));
  EXPECT_TRUE(r.lossShown());
  EXPECT_FALSE(r.won());
  EXPECT_FALSE(r.nextShown());
  EXPECT_FALSE(r.shown("Robotpanel"));
  EXPECT_EQ(r.text("TotalCoinss"), "700");
  EXPECT_EQ(r.text("countercoinstxt"), "0");
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(r.parts.dog->GetComponent<eng::NavAgent>()->speed, 0.0f);
  EXPECT_FALSE(r.parts.dog->GetComponent<eng::Animator>()->enabled());
  EXPECT_FALSE(r.parts.control->enabled());
  // The player's dog afterwards changes nothing.
  eng::Time::setTimeScale(1.0f);
  r.arrive(r.parts.dog);
  // The 3 s outlast both delays of a win, 2 s for the dialog and 2.5 s for the stop, so a late
  // effect would show here.
  r.w.RunFor(3.0, kFrame);
  EXPECT_FALSE(r.won());
  EXPECT_EQ(r.w.trace().Count("pref"), writes) << "nothing saved";
  EXPECT_EQ(eng::PlayerPrefs::GetInt("TotalCoins"), 700);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("HighScore"), 3);
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("OpenTournment1"));
}

TEST(RaceFinish, TwoArrivalsInOneStepDecideOnce) {
  for (bool playerFirst : {true, false}) {
    SCOPED_TRACE(playerFirst);
    BuiltRace r(3);
    eng::GameObject* a = playerFirst ? r.parts.dog : r.parts.rivals[0];
    eng::GameObject* b = playerFirst ? r.parts.rivals[0] : r.parts.dog;
    a->transform().setPosition(r.finishLine());
    // 4 units to the side keeps the two dogs apart while both reach the finish in the same step.
    b->transform().setPosition(r.finishLine() + eng::Vector3{4, 0, 0});
    r.w.RunFrames(2, kFrame);
    // Read before 2 s pass, when only a loss has opened the dialog; later both outcomes show it
    // and `lossShown` alone tells them apart.
    const bool won = r.won(), lost = r.shown("failed");
    EXPECT_NE(won, lost) << "one outcome";
    r.w.RunFor(2.1, kFrame);
    EXPECT_TRUE(r.shown("failed"));
    EXPECT_EQ(r.lossShown(), lost);
  }
}

TEST(RaceLaps, EachLapTriggerCountsOnceForThePlayersDog) {
  BuiltRace r(3);
  // Taken now because Lap1 is hidden once it has counted, and Find then returns null.
  const eng::Vector3 lap1 = r.w.Find("Lap1")->transform().position();
  const eng::Vector3 lap2 = r.w.Find("Lap2")->transform().position();
  r.parts.rivals[0]->transform().setPosition(lap1);
  r.w.RunFrames(2, kFrame);
  EXPECT_EQ(MissionCompleteTrue::Lapno, 0);
  r.parts.dog->transform().setPosition(lap1);
  r.w.RunFrames(2, kFrame);
  EXPECT_EQ(MissionCompleteTrue::Lapno, 1);
  EXPECT_TRUE(r.shown("missionend"));
  EXPECT_FALSE(r.shown("Lap1"));
  // Going 30 units off and back again makes a fresh entry, which would count if the trigger were
  // still on.
  r.parts.dog->transform().setPosition(lap1 + eng::Vector3{0, 0, 30});
  r.w.RunFrames(2, kFrame);
  r.parts.dog->transform().setPosition(lap1);
  r.w.RunFrames(2, kFrame);
  EXPECT_EQ(MissionCompleteTrue::Lapno, 1);
  r.parts.dog->transform().setPosition(lap2);
  r.w.RunFrames(2, kFrame);
  EXPECT_EQ(MissionCompleteTrue::Lapno, 2);
  EXPECT_EQ(r.text("Laptext"), "2");
}

TEST(RaceWaypoints, EveryFollowerPassingGetsTheNextTarget) {
  BuiltRace r(3);
  eng::GameObject* corner = r.w.Find("Waypoint1");
  eng::Transform* next = &r.w.Find("Goal2")->transform();
  for (eng::GameObject* dog : {r.parts.dog, r.parts.rivals[5], r.parts.cage}) {
    SCOPED_TRACE(dog->name());
    dog->transform().setPosition(corner->transform().position());
    r.w.RunFrames(2, kFrame);
    EXPECT_EQ(dog->GetComponent<thegoal_qx08>()->goal.get(), next);
    dog->transform().setPosition({0, 0, 0});
  }
  // Never put on the corner, this rival keeps its first target, so one follower's passing doesn't
  // change the others.
  EXPECT_EQ(r.parts.rivals[0]->GetComponent<thegoal_qx08>()->goal.get(), &r.w.Find("Goal1")->transform());
}
