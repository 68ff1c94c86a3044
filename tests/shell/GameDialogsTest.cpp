/*
 * Drives the in-level dialog hub through its public calls, key presses and named buttons, then
 * checks what is visible, which ads were asked for, which sounds ran and what was saved. Most
 * cases open a level in a simulated world, run one frame, fetch the hub and act on it. Much of the
 * state under test is static (the back-key lock, the pause and game-over flags, the chosen group),
 * so it outlives a scene load, and the cases depend on the reset to program start that runs before
 * each test.
 */
#include <gtest/gtest.h>

#include "ads/AdIDs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "modes/AbsoluteTime.h"
#include "modes/startmission_qx08.h"
#include "scenes/LevelScaffold.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/MissionOneSelection_qx08.h"
#include "shell/TimeController.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// A build of `count` level scenes, each with the hub scaffold.
eng::Build LevelBuild(int count, bool withVehicleManager = true) {
  // `count` includes the two menu scenes: 6 gives Start at 0, MainMenu at 1 and levels at 2 to 5.
  eng::Build b;
  b.scenes.push_back({"Start", [](eng::World&) {}});
  b.scenes.push_back({"MainMenu", [](eng::World&) {}});
  // Starting at 2 keeps the number in a scene's name equal to its build index. The flag is
  // captured by value because the builder runs when the scene loads, after this function has
  // returned.
  for (int i = 2; i < count; ++i)
    b.scenes.push_back({"Level" + std::to_string(i),
                        [withVehicleManager](eng::World& w) { scenes::BuildLevelScaffold(w, withVehicleManager); }});
  return b;
}

// `hub` belongs to the scene that Open loaded, so it must be fetched again after another load.
// Tests that load scenes themselves look the hub up directly.
struct HubTest : ::testing::Test {
  eng::World world;
  GameDialogs_qx08* hub = nullptr;

  void SetUp() override {
    // Each placement gets its own id, so a recorded ad call shows which placement it was for.
    ZibAdSdk::AdIDs::_interstitialOnGpEndId = "gp-end";
    ZibAdSdk::AdIDs::_bannerAdUnitId = "banner";
    ZibAdSdk::AdIDs::_bannerAdUnit2Id = "banner-2";
    ZibAdSdk::AdIDs::_BigBannerAdUnitId = "big";
  }

  // `index` must be at least 2, as the menu scenes are empty and hold no hub, and it must be below
  // `scenes`. The hub is handed over in a member because a function that uses ASSERT_NE has to
  // return void.
  void Open(int index, int scenes = 6, bool withVehicleManager = true) {
    world.SetBuild(LevelBuild(scenes, withVehicleManager));
    world.LoadSceneNow(index);
    world.RunFrame(kFrame);
    hub = world.FindObjectOfType<GameDialogs_qx08>();
    ASSERT_NE(hub, nullptr);
  }
  bool Shown(const char* name) { return world.Find(name) != nullptr; }
  int InterstitialRequests() { return static_cast<int>(world.ads().CallsOf("requestInterstitial").size()); }
  std::vector<std::string> Plays() {
    std::vector<std::string> out;
    for (const auto& p : hub->gameObject().GetComponent<eng::AudioSource>()->plays()) out.push_back(p.clip);
    return out;
  }
  bool CarFrozen() {
    return world.Find("PlayerCar")->GetComponent<eng::Rigidbody>()->isKinematic();
  }
};
}  // namespace

TEST_F(HubTest, SuccessRunsTheAdStepThenFreezesTimeAndRecordsProgress) {
  Open(4);
  MissionOneSelection_qx08::SelectedPlayer = 0;
  // Drops whatever opening the level recorded, so the list below holds the calls of Dia_Success
  // alone.
  world.ads().ClearCalls();
  hub->Dia_Success();

  std::vector<std::string> ops;
  for (const auto& c : world.ads().calls()) ops.push_back(c.op + ":" + c.adUnit);
  // The comparison covers order as well as content: one banner is hidden before the other two come
  // up, and the interstitial is shown before the next one is requested under the same id.
  EXPECT_EQ(ops, (std::vector<std::string>{"hideBanner:banner", "showBanner:big", "showBanner:banner-2",
                                           "showInterstitial:gp-end", "requestInterstitial:gp-end"}));
  EXPECT_TRUE(Shown("success"));
  EXPECT_FALSE(Shown("GameControls"));
  EXPECT_FALSE(Shown("timebg"));
  EXPECT_FALSE(Shown("btn_Paused"));
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_TRUE(startmission_qx08::again);
  EXPECT_TRUE(TimeController::isGamePaused);
  EXPECT_TRUE(GameDialogs_qx08::isGameOver);
  // Group 0 saves under Missio1, and the value is the build index less 2: 4 - 2 = 2.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen"), 2);
  EXPECT_EQ(Plays(), (std::vector<std::string>{"lvlComplete", "lvlComplete"}));
}

TEST_F(HubTest, ASecondResultOnlyRepeatsTheAdStep) {
  Open(4);
  hub->Dia_Success();
  // Both counts are taken after the success, so any difference below comes from Dia_Failed.
  int requests = InterstitialRequests();
  size_t prefWrites = world.trace().Count("pref");
  hub->Dia_Failed();
  EXPECT_EQ(InterstitialRequests(), requests + 1);
  EXPECT_TRUE(Shown("success"));
  EXPECT_FALSE(Shown("failed"));
  EXPECT_EQ(world.trace().Count("pref"), prefWrites);
}

// A time-up does not block a later result: the success still opens its dialog and saves 5 - 2 = 3.
TEST_F(HubTest, SuccessAfterTimeUpStillShowsAndRecords) {
  Open(5);
  hub->Dia_TimesUp();
  hub->Dia_TimesUp();
  EXPECT_EQ(InterstitialRequests(), 2) << "no once-only guard on time-up";
  EXPECT_TRUE(Shown("timesup"));
  EXPECT_TRUE(CarFrozen());
  hub->Dia_Success();
  EXPECT_TRUE(Shown("success"));
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen"), 3);
}

TEST_F(HubTest, ProgressPerGroupNeverGoesDown) {
  struct Case {
    int group;
    int savedBefore;
    int buildIndex;
    const char* key;
    int expected;  // -1: nothing written
  };
  // The candidate value is the build index less 2. Index 5 gives 3, which is saved over nothing
  // but loses to a saved 6; index 6 gives 4, which beats a saved 2. Groups 4 and -1 lie outside 0
  // to 3 and have no key, so the dialog opens and nothing is written.
  const Case cases[] = {
      {1, 0, 5, "Missio2_levelOpen", 3},  {1, 6, 5, "Missio2_levelOpen", 6},  {3, 2, 6, "Missio4_levelOpen", 4},
      {4, 0, 5, "Missio1_levelOpen", -1}, {-1, 0, 5, "Missio1_levelOpen", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << " index " << c.buildIndex);
    // The last two cases expect no key at all although earlier ones wrote some, so the preferences
    // have to start empty with each new world. For the same reason the saved value is set after
    // this line.
    eng::World w;
    w.SetBuild(LevelBuild(8));
    if (c.savedBefore) eng::PlayerPrefs::SetInt(c.key, c.savedBefore);
    MissionOneSelection_qx08::SelectedPlayer = c.group;
    w.LoadSceneNow(c.buildIndex);
    w.RunFrame(kFrame);
    w.FindObjectOfType<GameDialogs_qx08>()->Dia_Success();
    EXPECT_NE(w.Find("success"), nullptr);
    if (c.expected < 0) {
      for (const char* k : {"Missio1_levelOpen", "Missio2_levelOpen", "Missio3_levelOpen", "Missio4_levelOpen"})
        EXPECT_FALSE(eng::PlayerPrefs::HasKey(k));
    } else {
      EXPECT_EQ(eng::PlayerPrefs::GetInt(c.key), c.expected);
    }
  }
}

TEST_F(HubTest, MissionGroupOpensOnlyWhenTheGroupFirstReachesItsEnd) {
  // 15 scenes: the threshold is 12, reached by a success at build index 14.
  world.SetBuild(LevelBuild(15));
  // Loads the scene anew for each win, because a second result in the same level would repeat the
  // ad step and save nothing.
  auto winAt = [&](int index) {
    world.LoadSceneNow(index);
    world.RunFrame(kFrame);
    world.FindObjectOfType<GameDialogs_qx08>()->Dia_Success();
  };
  // Sets the static and leaves the saved key absent, so the HasKey check below tells whether a
  // success wrote it.
  MissionOneSelection_qx08::MissionOpen = 1;
  winAt(13);
  // 13 - 2 = 11 stays one short of the threshold; index 14 then gives 12 and raises the open count
  // from 1 to 2.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Missio1_levelOpen"), 11);
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("MissionOpen"));
  winAt(14);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("MissionOpen"), 2);
  winAt(14);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("MissionOpen"), 2) << "a replay opens nothing more";
}

TEST_F(HubTest, FinishingAGroupOpensTheNextGroupOnceWhateverTheReplays) {
  // 15 scenes: a success at build index 14 saves 12 and reaches the threshold.
  struct Case {
    int group;
    int openBefore;
    int openAfter;
  };
  // The open count becomes the larger of its old value and the group plus 2. Group 2 with 1 open
  // gives 4; group 1 with 6 open would give 3, so 6 stays.
  const Case cases[] = {{0, 1, 2}, {2, 1, 4}, {3, 2, 5}, {1, 6, 6}, {0, 9, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << " open " << c.openBefore);
    eng::World w;
    w.SetBuild(LevelBuild(15));
    eng::PlayerPrefs::SetInt("MissionOpen", c.openBefore);
    // The static and the saved key start out equal, and both are checked after each play.
    MissionOneSelection_qx08::MissionOpen = c.openBefore;
    MissionOneSelection_qx08::SelectedPlayer = c.group;
    const std::string key = "Missio" + std::to_string(c.group + 1) + "_levelOpen";
    for (int play = 0; play < 3; ++play) {
      SCOPED_TRACE(play);
      // Puts the saved level back below 12, so each play reaches the threshold again. The open
      // count must still not climb, which shows that it depends on the group and not on how often
      // the end is reached.
      eng::PlayerPrefs::SetInt(key, 8);  // what the level list leaves between two plays
      w.LoadSceneNow(14);
      w.RunFrame(kFrame);
      w.FindObjectOfType<GameDialogs_qx08>()->Dia_Success();
      EXPECT_EQ(eng::PlayerPrefs::GetInt(key), 12);
      EXPECT_EQ(eng::PlayerPrefs::GetInt("MissionOpen"), c.openAfter);
      EXPECT_EQ(int(MissionOneSelection_qx08::MissionOpen), c.openAfter);
    }
  }
}

// `again` acts as the lock on the back key: while it is true, Escape clicks and opens nothing.
// Resume clears it, and opening the pause dialog sets it once more.
TEST_F(HubTest, BackKeyOpensThePauseDialogOnlyAfterAResume) {
  Open(3);
  ASSERT_TRUE(startmission_qx08::again) << "locked from program start";
  world.input().QueueKeyPress("Escape");
  world.RunFrame(kFrame);
  EXPECT_FALSE(Shown("paused"));
  EXPECT_EQ(Plays(), std::vector<std::string>{"buttonSound"});

  // A direct call opens the dialog in spite of the lock, which is how the test gets to a Resume
  // button.
  hub->Dia_Paused(true);
  EXPECT_TRUE(Shown("paused"));
  EXPECT_TRUE(CarFrozen());
  ASSERT_TRUE(eng::PressButton(world, "Btn_Resume"));
  EXPECT_FALSE(Shown("paused"));
  EXPECT_FALSE(startmission_qx08::again);
  EXPECT_FALSE(CarFrozen());
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Shown("btn_Paused"));
  EXPECT_TRUE(Shown("GameControls"));

  world.input().QueueKeyPress("Escape");
  world.RunFrame(kFrame);
  EXPECT_TRUE(Shown("paused"));
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_TRUE(startmission_qx08::again);
  EXPECT_TRUE(TimeController::isGamePaused);
}

TEST_F(HubTest, BackKeyWhileAResultIsUpOnlyClicks) {
  Open(3);
  // Cleared by hand to stand for a level in play; with the starting lock left on, Escape would do
  // nothing but click even without a result.
  startmission_qx08::again = false;
  hub->Dia_Failed();
  size_t plays = Plays().size();
  world.input().QueueKeyPress("Escape");
  world.RunFrame(kFrame);
  EXPECT_EQ(Plays().size(), plays + 1);
  EXPECT_FALSE(Shown("paused"));
  EXPECT_TRUE(Shown("failed"));
}

TEST_F(HubTest, WithoutAVehicleManagerPauseAndResumeStillWork) {
  Open(3, 6, /*withVehicleManager=*/false);
  hub->Dia_Paused(true);
  EXPECT_TRUE(Shown("paused"));
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  hub->Btn_Resume();
  EXPECT_FALSE(startmission_qx08::again);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  hub->Dia_TimesUp();
  EXPECT_TRUE(Shown("timesup"));
  // The log is not cleared after opening the level, so this also covers the scene start without a
  // vehicle manager.
  EXPECT_FALSE(eng::Log::Contains("missing reference"));
}

// The first frame leaves 1/60 s, shown as 0; another second makes about 1.02 s, shown as 1.
// Fractions are dropped.
TEST_F(HubTest, ElapsedTimeTextCountsWholeScaledSeconds) {
  Open(3);
  EXPECT_EQ(hub->finalTime->text, "Time recorded: 0 Sec");
  world.RunFor(1.0, kFrame);
  EXPECT_EQ(hub->finalTime->text, "Time recorded: 1 Sec");
  hub->Dia_Paused(true);
  world.RunFor(3.0, kFrame);
  EXPECT_EQ(hub->timeGame, 1) << "stands still while the time scale is 0";
}

// Unlike success, game over leaves the time scale at 1, yet it still locks the back key.
TEST_F(HubTest, GameOverKeepsTimeRunning) {
  Open(3);
  hub->Dia_GameOver();
  EXPECT_TRUE(Shown("gameover"));
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_TRUE(startmission_qx08::again);
}

TEST_F(HubTest, NitroOfferStaysClosedUntilTheNextLevelStarts) {
  Open(3);
  hub->Dia_GetNitros();
  EXPECT_TRUE(Shown("GetMoreNitros"));
  EXPECT_FALSE(Shown("GameControls"));
  ASSERT_TRUE(eng::PressButton(world, "Nitrocross"));
  EXPECT_FALSE(GameDialogs_qx08::NitroControler);
  EXPECT_FALSE(Shown("GetMoreNitros"));
  EXPECT_TRUE(Shown("GameControls"));
  // Loading the same index again counts as a new level start. The flag is static, so the level has
  // to set it back itself; the load alone would leave it false.
  world.LoadSceneNow(3);
  world.RunFrame(kFrame);
  EXPECT_TRUE(GameDialogs_qx08::NitroControler);
  EXPECT_EQ(GameDialogs_qx08::noOfbullets, 20);
}

TEST_F(HubTest, LeaveButtons) {
  struct Case {
    const char* button;
    int expectedIndex;
    float expectedScale;
  };
  for (Case c : {Case{"Btn_Main", 1, 0.0f}, Case{"Btn_Next", 1, 0.0f}, Case{"Btn_Restart", 4, 1.0f}}) {
    SCOPED_TRACE(c.button);
    eng::World w;
    w.SetBuild(LevelBuild(6));
    w.LoadSceneNow(4);
    w.RunFrame(kFrame);
    auto* h = w.FindObjectOfType<GameDialogs_qx08>();
    auto* slow = w.Find("abosolute")->GetComponent<AbsoluteTime>();
    bool restart = std::string(c.button) == "Btn_Restart";
    // Slow motion is on for the restart case alone, and the frame after this lets it act before
    // the result dialog opens.
    slow->setEnabled(restart);
    w.RunFrame(kFrame);
    h->Dia_Success();
    // Counted after the level is open, so the one extra load below belongs to the button. Main and
    // Next go to the menu at index 1 with the time scale still 0 from the success; Restart reloads
    // index 4 and sets it to 1.
    int loads = w.scenesLoaded();
    ASSERT_TRUE(eng::PressButton(w, c.button));
    EXPECT_FALSE(restart && slow->enabled()) << "restart switches slow motion off";
    w.RunFrame(kFrame);
    EXPECT_EQ(w.scenesLoaded(), loads + 1);
    EXPECT_EQ(w.activeSceneIndex(), c.expectedIndex);
    EXPECT_EQ(eng::Time::timeScale(), c.expectedScale);
  }
}
