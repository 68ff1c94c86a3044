/*
 * Walks the shell screens of the city, dog and screens builds by pressing buttons by name and
 * stepping frames, then checks the active scene, the saved preferences and which objects can be
 * found. Most tests share the fixture's world, which Start loads at a scene index; the two
 * tournament tables build a World for each case. Progress passes from screen to screen through
 * PlayerPrefs keys such as Missio1_levelOpen and MissionOpen, so a test that needs earlier
 * progress writes the keys before it loads the scene.
 */
#include <gtest/gtest.h>

#include "ads/AdIDs.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "scenes/Builds.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/LevelSelection_qx08.h"
#include "shell/ManageTourment_qx08.h"
#include "shell/MissionOneSelection_qx08.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;

struct FlowTest : ::testing::Test {
  eng::World world;

  // Three different ids, so that Requests can tell by ad unit which moment asked for an
  // interstitial.
  void SetUp() override {
    ZibAdSdk::AdIDs::_interstitialOnSelectionId = "on-selection";
    ZibAdSdk::AdIDs::_interstitialOnGpEndId = "gp-end";
    ZibAdSdk::AdIDs::_interstitialOnExit = "on-exit";
  }
  // The build goes in first because the index counts within its scene list. One frame then runs
  // before a test presses or checks anything.
  void Start(const char* build, int index) {
    world.SetBuild(scenes::MakeBuild(build));
    world.LoadSceneNow(index);
    world.RunFrame(kFrame);
  }
  // ASSERT_TRUE returns from this helper only: after a failed press the calling test still runs
  // its next line.
  void Press(const char* name) { ASSERT_TRUE(eng::PressButton(world, name)) << name; }
  void Wait(double seconds) { world.RunFor(seconds, kFrame); }
  // Serves as a visibility check: buttons hidden behind the exit dialog are not found, and are
  // found again once ButtonNo closes it.
  bool Shown(const char* name) { return world.Find(name) != nullptr; }
  // Needs a button that is on the current screen, since the result of Find is used without a null
  // check.
  bool Open(const char* name) { return world.Find(name)->GetComponent<eng::Button>()->IsInteractable(); }
  // Gives a running total for one ad unit, so a test takes the count beforehand and compares the
  // difference.
  size_t Requests(const std::string& unit) {
    size_t n = 0;
    for (const auto& c : world.ads().CallsOf("showInterstitial")) n += c.adUnit == unit;
    return n;
  }
  // Menu -> Play -> mission groups.
  void ToMissionGroups() {
    // The scene is checked 1.1 s after the press, so a load that comes up to about a second late
    // still counts.
    Press("play");
    Wait(1.1);
    ASSERT_EQ(world.activeSceneName(), "MissionSelection");
  }
  // Menu -> Play -> group 1 -> level list.
  void ToLevelList() {
    ToMissionGroups();
    Press("Group1");
    Wait(1.1);
    ASSERT_EQ(world.activeSceneName(), "LevelSelection");
    Wait(0.1);
  }
};
}  // namespace

// The list opens one level past the saved number. A new store opens Level1 and Level2; winning
// Level2 saves 3, which opens Level3 and Level4 and leaves Level5 shut.
TEST_F(FlowTest, DemoWalkFromStartUpThroughALevelBackToTheMenuAndOut) {
  Start("city", 0);
  Wait(0.1);
  ASSERT_EQ(world.activeSceneName(), "MainMenu");
  ToLevelList();
  EXPECT_TRUE(Open("Level1"));
  EXPECT_TRUE(Open("Level2"));
  EXPECT_FALSE(Open("Level3"));

  Press("Level2");
  Wait(0.1);
  ASSERT_EQ(world.activeSceneName(), "Level2");
  EXPECT_EQ(world.activeSceneIndex(), 5);
  EXPECT_EQ(std::string(LevelSelection_qx08::levelLoaded), "Level2");
  Press("PlayGamee");
  Wait(4.5);
  Press("playbtn");
  EXPECT_TRUE(Shown("diamission"));
  // Called straight on the dialogs object, so the level counts as won without its mission being
  // played.
  world.FindObjectOfType<GameDialogs_qx08>()->Dia_Success();
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen"), 3);
  Press("Btn_Next");
  Wait(0.1);
  ASSERT_EQ(world.activeSceneName(), "MainMenu");
  EXPECT_EQ(eng::Time::timeScale(), 1.0f) << "the menu's ring restores time";

  ToLevelList();
  EXPECT_TRUE(Open("Level3"));
  EXPECT_TRUE(Open("Level4"));
  EXPECT_FALSE(Open("Level5"));
  Press("Back");
  Wait(0.1);
  EXPECT_EQ(world.activeSceneName(), "MissionSelection");
  Press("Back");
  Wait(0.1);
  ASSERT_EQ(world.activeSceneName(), "MainMenu");

  // The key is only queued here; the frames run by the Wait that follows deliver it.
  world.input().QueueKeyPress("Escape");
  Wait(0.1);
  EXPECT_TRUE(Shown("dialogexit"));
  Press("ButtonYes");
  EXPECT_TRUE(world.quitRequested());
  EXPECT_TRUE(world.trace().Contains("scene", "Level2"));
}

// A saved 8 opens the list up to Level9. Winning that level saves 10 and raises MissionOpen to 2,
// and the second pass through the loop must find the same two numbers, so a replay adds nothing.
TEST_F(FlowTest, FinishingTheLastLevelOpensTheNextGroupAndAReplayOpensNoMore) {
  eng::PlayerPrefs::SetInt("Missio1_levelOpen", 8);  // every level of the first group open
  Start("city", 1);
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play);
    ToLevelList();
    ASSERT_TRUE(Open("Level9"));
    Press("Level9");
    Wait(0.1);
    ASSERT_EQ(world.activeSceneName(), "Level9");
    world.FindObjectOfType<GameDialogs_qx08>()->Dia_Success();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen"), 10);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("MissionOpen"), 2);
    Press("Btn_Main");
    Wait(0.1);
    ASSERT_EQ(world.activeSceneName(), "MainMenu");
  }
  // Back on the group screen, the saved 2 frees Group2 and removes its lock, while Group3 keeps
  // its lock and stays shut.
  ToMissionGroups();
  EXPECT_EQ(eng::PlayerPrefs::GetInt("MissionOpen"), 2);
  EXPECT_TRUE(Open("Group2"));
  EXPECT_FALSE(Shown("Group2Lock"));
  EXPECT_FALSE(Open("Group3"));
  EXPECT_TRUE(Shown("Group3Lock"));
}

TEST_F(FlowTest, FreshMissionGroupScreenOpensOneGroupAndTheSecondButtonChoosesGroupOne) {
  Start("city", 2);
  Wait(0.1);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("MissionOpen"), 1);
  EXPECT_TRUE(Open("Group1"));
  EXPECT_FALSE(Open("Group2"));
  // The handler is called directly, whatever state the buttons are in. The choice is kept both in
  // a static and under a preference key, and the two must agree.
  world.FindObjectOfType<MissionOneSelection_qx08>()->OnBtnLevel2();
  Wait(0.1);
  EXPECT_EQ(world.activeSceneName(), "LevelSelection");
  EXPECT_EQ(int(MissionOneSelection_qx08::SelectedPlayer), 1);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("SelectedPlayer"), 1);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio2_levelOpen"), 1);
}

TEST_F(FlowTest, OnlyTheDogBuildsLevelListOffersRaces) {
  const std::pair<const char*, bool> cases[] = {{"city", false}, {"dog", true}, {"screens", false}};
  for (auto [build, races] : cases) {
    SCOPED_TRACE(build);
    // A World for each build. The dog case runs before screens, so the key check below also shows
    // that keys made in one World do not carry over into the next.
    eng::World w;
    w.SetBuild(scenes::MakeBuild(build));
    // Looked up by name because the position differs: LevelSelection is scene 2 in dog, where city
    // has MissionSelection.
    w.LoadSceneNow(w.build().IndexOf("LevelSelection"));
    w.RunFrame(kFrame);
    for (const char* name : {"QuickRace", "UnlockT1", "UnlockT3", "btnT1", "btnT3", "AllContents"})
      EXPECT_EQ(w.Find(name) != nullptr, races) << name;
    EXPECT_EQ(w.FindObjectOfType<ManageTourment_qx08>() != nullptr, races) << "the panel with the stage buttons";
    EXPECT_EQ(eng::PlayerPrefs::HasKey("OpenTournment1"), races) << "only a tournament panel creates its keys";
    EXPECT_TRUE(w.Find("Level1") && w.Find("Back"));
  }
}

TEST_F(FlowTest, TournamentPurchases) {
  struct Case {
    int coins;
    int unlockedBefore;
    int coinsAfter;
    int unlockedAfter;
  };
  // The price is 1000. Exactly 1000 coins buy the tournament and leave 0, 999 buy nothing, and
  // with the tournament already unlocked 5000 coins stay 5000.
  const Case cases[] = {{1000, 0, 0, 1}, {999, 0, 999, 0}, {5000, 1, 5000, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    eng::World w;
    w.SetBuild(scenes::MakeBuild("dog"));
    eng::PlayerPrefs::SetInt("TotalCoins", c.coins);
    eng::PlayerPrefs::SetInt("UnlockTournment1", c.unlockedBefore);
    w.LoadSceneNow(2);
    w.RunFrame(kFrame);
    // Counted after the scene has loaded, so that preferences written during loading are not
    // blamed on the purchase.
    const size_t writes = w.trace().Count("pref");
    w.FindObjectOfType<LevelSelection_qx08>()->UnlockTournment1();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TotalCoins"), c.coinsAfter);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("UnlockTournment1"), c.unlockedAfter);
    EXPECT_EQ(w.Find("lock1") == nullptr, c.unlockedAfter == 1);
    // Where no coins were spent, nothing may be written at all, not even the old value again.
    if (c.coinsAfter == c.coins) {
      EXPECT_EQ(w.trace().Count("pref"), writes);
    }
  }
}

// A stage is open once the saved progress reaches its number less one. Tournament 1 starts at 0,
// so its button 1 works and button 2 does not; tournament 2 is set to 1, so button 2 works and its
// lock is gone, while lock 3 stays.
TEST_F(FlowTest, StageLocksFollowTheSavedProgressAndTournamentsLoadTheirRaces) {
  eng::PlayerPrefs::SetInt("OpenTournment2", 1);
  Start("dog", 2);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("OpenTournment1"), 0);
  auto* panel = world.FindObjectOfType<ManageTourment_qx08>();
  EXPECT_FALSE(panel->Obtn2T1->GetComponent<eng::Button>()->enabled());
  EXPECT_TRUE(panel->Obtn1T1->GetComponent<eng::Button>()->enabled());
  EXPECT_TRUE(panel->Obtn2T2->GetComponent<eng::Button>()->enabled());
  EXPECT_FALSE(panel->Olock2T2->activeSelf());
  EXPECT_TRUE(panel->Olock3T2->activeSelf()) << "stages past the progress keep the scene's state";
  // The race loads about ten seconds after the call: at 9.9 s the list is still the active scene,
  // and by 10.1 s Tournament3 has replaced it.
  world.FindObjectOfType<LevelSelection_qx08>()->OpenTournment3();
  Wait(9.9);
  EXPECT_EQ(world.activeSceneIndex(), 2);
  Wait(0.2);
  EXPECT_EQ(world.activeSceneName(), "Tournament3");
  EXPECT_EQ(world.activeSceneIndex(), 6);
}

TEST_F(FlowTest, MenuLinksAndTheExitDialog) {
  Start("city", 1);
  Press("feedback");
  EXPECT_EQ(world.platform().os.openedUrls().back(), "market://details?id=");
  Press("moreapps");
  EXPECT_EQ(world.platform().os.openedUrls().back(),
            "https://play.google.com/store/apps/developer?id=Robot+Hero+Games");
  Press("shrebtn");
  EXPECT_EQ(world.platform().os.shareCount(), 1);

  const size_t before = Requests("on-exit");
  world.input().QueueKeyPress("Escape");
  Wait(0.1);
  // The second press comes while the dialog is already up and must still request one more
  // interstitial, hence the plus two.
  world.input().QueueKeyPress("Escape");
  Wait(0.1);
  EXPECT_EQ(Requests("on-exit"), before + 2);
  EXPECT_FALSE(Shown("play"));
  EXPECT_TRUE(Shown("privacypolicy")) << "the Back key leaves three buttons";
  Press("ButtonNo");
  for (const char* b : {"play", "moreapps", "feedback", "exitbt", "miniadicon", "privacypolicy", "shrebtn", "videobtn"})
    EXPECT_TRUE(Shown(b)) << b;
  // The exit button also hides privacypolicy, which the Back key leaves in view. Opening the
  // dialog either way does not quit; only ButtonYes is seen to do that.
  Press("exitbt");
  EXPECT_FALSE(Shown("privacypolicy"));
  EXPECT_FALSE(world.quitRequested());
}

// Pins scene positions that other tests load by number. An unknown build name yields a build with
// no scenes.
TEST(Builds, NamesAndLayout) {
  EXPECT_EQ(scenes::BuildNames(), (std::vector<std::string>{"city", "dog", "screens"}));
  const eng::Build city = scenes::MakeBuild("city");
  EXPECT_EQ(city.IndexOf("MainMenu"), 1);
  EXPECT_EQ(city.IndexOf("MissionSelection"), 2);
  EXPECT_EQ(city.IndexOf("Level9"), city.count() - 1);
  const eng::Build dog = scenes::MakeBuild("dog");
  EXPECT_EQ(dog.IndexOf("LevelSelection"), 2);
  EXPECT_EQ(dog.IndexOf("Tournament1"), 4);
  for (const char* run : {"Dog Run1", "Dog Run4", "Quick Race"}) EXPECT_GE(dog.IndexOf(run), 0);
  EXPECT_EQ(scenes::MakeBuild("nope").count(), 0);
}
