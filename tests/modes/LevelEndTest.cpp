#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/VehicleCamera.h"
#include "modes/DogRunMissionComplete.h"
#include "modes/PlayerManager.h"
#include "modes/SkyCont.h"
#include "modes/TempleLoadlevels.h"
#include "scenes/Builds.h"
#include "tests/modes/HazardFixture.h"

using eng::PlayerPrefs;
using runfix::HazardScene;

namespace {
struct LevelEnd : ::testing::Test {
  HazardScene s;
  void markers(float along = 40.0f) { scenes::PlaceEndMarkers(s.w, s.h, s.leg(), along, 2.0f); }
  bool reachEnd() {
    return s.runUntil([&] { return s.shown("failed"); });
  }
};
}  // namespace

// The first marker turns the camera to the end view; the second ends the
// level: the reward buttons, the success content and the magic box over the
// failed dialog, the runner frozen with everything that moves it off, one
// more opened level shown, and no coins or high score saved.
TEST_F(LevelEnd, TheMarkersShowTheEndViewAndEndTheLevel) {
  markers();
  PlayerPrefs::SetInt("TotalCoins", 5);
  PlayerPrefs::SetInt("HighScore", 0);
  CoinsUpdate::NumberOfcoins = 30;
  auto& camera = *s.h.camera->GetComponent<eng::VehicleCamera>();
  s.runTo(40.5f);
  EXPECT_EQ(camera.cameraMode, eng::VehicleCamera::kFixed);
  EXPECT_EQ(camera.fixedTarget.get(), &s.h.endView->transform());
  EXPECT_TRUE(camera.enabled());
  ASSERT_TRUE(reachEnd());
  EXPECT_TRUE(SwatControllertest::FiveHcoins);
  for (const char* shown : {"magicboxbuttonss", "successcontent", "LevelMagicbox", "LevelMagicboxIn"})
    EXPECT_TRUE(s.shown(shown)) << shown;
  EXPECT_FALSE(s.shown("Player_Panel"));
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_FALSE(s.mover().enabled());
  EXPECT_FALSE(s.control().enabled());
  EXPECT_FALSE(s.climb().enabled());
  EXPECT_FALSE(s.side().enabled());
  EXPECT_FALSE(s.swipe().enabled());
  EXPECT_FALSE(s.parts.store->enabled());
  EXPECT_EQ(s.body().GetComponent<eng::Rigidbody>()->constraints(), eng::kFreezeAll);
  EXPECT_EQ(PlayerPrefs::GetInt("Openedlevels"), 2);
  EXPECT_EQ(s.text("openlevelno"), "2");
  EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), 0);
}

// The opened-level count: a first run saves 1 at the start and 2 at the end;
// an editor default of 3 saves nothing at the start and 4 at the end.
TEST(LevelEndCount, TheOpenedLevelsCountGoesUpByOne) {
  const struct Case {
    int editorDefault;
    bool savedAtStart;
    int atEnd;
  } cases[] = {{0, true, 2}, {3, false, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editorDefault);
    eng::ResetStatics();
    HazardScene s;
    scenes::PlaceEndMarkers(s.w, s.h, s.leg(), 40.0f, 2.0f);
    for (const char* name : {"Complete1", "Complete2"})
      s.w.Find(name)->GetComponent<DogRunMissionComplete>()->openlevels = c.editorDefault;
    s.frames(1);
    EXPECT_EQ(PlayerPrefs::HasKey("Openedlevels"), c.savedAtStart);
    ASSERT_TRUE(s.runUntil([&] { return s.shown("failed"); }));
    EXPECT_EQ(PlayerPrefs::GetInt("Openedlevels"), c.atEnd);
  }
}

// The stage moves on by one at the level end, at once: 1, 2, 3, 4, 1; other
// numbers stay. A second contact moves it no further.
TEST(LevelEndStage, TheStageCycleMovesOnOnce) {
  const int cases[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    eng::ResetStatics();
    SkyCont::loadlevelno = c[0];
    HazardScene s;
    scenes::PlaceEndMarkers(s.w, s.h, s.leg(), 40.0f, 2.0f);
    ASSERT_TRUE(s.runUntil([&] { return s.shown("failed"); }));
    EXPECT_EQ(SkyCont::loadlevelno, c[1]);
    // Again, with time running.
    eng::Time::setTimeScale(1.0f);
    auto& rigidbody = *s.body().GetComponent<eng::Rigidbody>();
    rigidbody.setConstraints(eng::kFreezeRotation);
    s.body().transform().setPosition({0.0f, s.at().y, 38.0f});
    s.mover().setEnabled(true);
    s.runFor(0.5);
    EXPECT_EQ(SkyCont::loadlevelno, c[1]);
  }
}

// A marker of another name, or an object that is not the runner, does nothing.
TEST_F(LevelEnd, OtherNamesAndOtherObjectsDoNothing) {
  markers();
  s.w.Find("Complete1")->setName("Complete3");
  s.w.Find("Complete2")->setName("Complete4");
  eng::GameObject& crate = s.w.CreateObject("Crate");
  crate.transform().setPosition({5.0f, 1.0f, 41.0f});
  crate.AddComponent<eng::SphereCollider>()->setRadius(3.0f);
  crate.AddComponent<eng::Rigidbody>()->setUseGravity(false);
  auto& camera = *s.h.camera->GetComponent<eng::VehicleCamera>();
  const int mode = camera.cameraMode;
  s.runFor(1.5);
  EXPECT_FALSE(s.shown("failed"));
  EXPECT_EQ(camera.cameraMode, mode);
  EXPECT_GT(s.at().z, 45.0f);
}

// A run scene shows the contents of its stage and hides the other three; a
// stage outside 1..4 changes nothing.
TEST(StageContents, ARunSceneShowsItsStage) {
  for (int stage : {1, 2, 3, 4, 0}) {
    SCOPED_TRACE(stage);
    eng::ResetStatics();
    SkyCont::loadlevelno = stage;
    HazardScene s;
    s.frames(1);
    for (int set = 1; set <= 4; ++set)
      EXPECT_EQ(s.shown(("L" + std::to_string(set) + "contents").c_str()), stage == 0 || set == stage) << set;
  }
}

// Once started, the sky swaps its first material every 60 s, one sky and
// then the other.
TEST(StageContents, TheSkyAlternatesOnceStarted) {
  HazardScene s;
  auto& sky = *s.h.sky->GetComponent<SkyCont>();
  auto& renderer = *s.h.sky->GetComponent<eng::MeshRenderer>();
  s.mover().setEnabled(false);
  s.runFor(61.0);
  EXPECT_EQ(renderer.materials()[0].name, "SkyDay");  // nothing starts it
  sky.StartCoroutine("sky1");
  s.runFor(59.9);
  EXPECT_EQ(renderer.materials()[0].name, "SkyDay");
  s.runFor(0.2);
  EXPECT_EQ(renderer.materials()[0].name, "SkyDusk");
  s.runFor(60.0);
  EXPECT_EQ(renderer.materials()[0].name, "SkyDay");
  s.runFor(60.0);
  EXPECT_EQ(renderer.materials()[0].name, "SkyDusk");
}

// The coat of the chosen animal goes on all six parts of the dog; a choice
// without a coat leaves the dog as authored.
TEST(DogCoat, TheChosenAnimalsCoatIsApplied) {
  const struct Case {
    int selected;
    const char* coat;
  } cases[] = {{0, "Coat1"}, {1, "Coat2"}, {2, "Coat3"}, {3, "Coat0"}, {-1, "Coat0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    eng::ResetStatics();
    HazardScene s;
    PlayerPrefs::SetInt("SelectedHorse", c.selected);
    s.frames(1);
    const auto parts = s.h.dogModel->GetComponentsInChildren<eng::MeshRenderer>();
    ASSERT_EQ(parts.size(), 6u);
    for (eng::MeshRenderer* part : parts) EXPECT_EQ(part->materials()[0].name, c.coat);
  }
}

// Fewer coats than animals: the missing one leaves the dog as authored.
TEST(DogCoat, AMissingCoatIsNoFault) {
  eng::World w;
  PlayerPrefs::SetInt("SelectedHorse", 2);
  eng::GameObject& dog = w.CreateObject("Dog");
  auto* coats = dog.AddComponent<PlayerManager>();
  coats->player = &dog;
  coats->bodyMaterials = {{"Coat1"}};
  w.RunFrame(0.02f);
  EXPECT_TRUE(coats->mat.empty());
}

// The run level buttons load the four run scenes by name.
TEST(RunLevelButtons, EachButtonLoadsItsRunScene) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    eng::ResetStatics();
    eng::World w;
    w.SetBuild(scenes::MakeBuild("dog"));
    PlayerPrefs::SetInt("Missio1_levelOpen", 3);  // the shell's own lock: all four open
    ASSERT_TRUE(w.LoadSceneNow(2));
    w.RunFrame(0.02f);
    ASSERT_TRUE(eng::PressButton(w, ("Level" + std::to_string(level)).c_str()));
    w.RunFrame(0.02f);
    EXPECT_EQ(w.activeSceneName(), "Dog Run" + std::to_string(level));
  }
}
