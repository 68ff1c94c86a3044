#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "modes/Paused.h"
#include "modes/PlayerPosDetecter.h"
#include "scenes/Builds.h"
#include "shell/GameDialogs_qx08.h"
#include "tests/modes/HazardFixture.h"

using runfix::HazardScene;

namespace {
struct RunPause : ::testing::Test {
  HazardScene s;
  Paused& pause() { return *s.h.pause->GetComponent<Paused>(); }
  eng::AudioListener& ears() { return *s.h.camera->GetComponent<eng::AudioListener>(); }
  std::vector<std::string> adsSince(size_t from) {
    std::vector<std::string> out;
    const auto& calls = s.w.ads().calls();
    for (size_t i = from; i < calls.size(); ++i)
      if (calls[i].op == "showBanner" || calls[i].op == "hideBanner" || calls[i].op == "showInterstitial")
        out.push_back(calls[i].op + " " + calls[i].adUnit);
    return out;
  }
};
}  // namespace

// The pause freezes time and switches off the movers, the swipes, the score
// and the sound, with its ads; the resume brings back exactly those, with
// its own ads, and time.
TEST_F(RunPause, PauseFreezesTheRunAndResumeBringsItBack) {
  s.runFor(1.0);
  const size_t before = s.w.ads().calls().size();
  ASSERT_TRUE(s.press("PauseBtn"));
  EXPECT_EQ(adsSince(before), (std::vector<std::string>{"hideBanner banner", "showBanner big", "showBanner banner2",
                                                        "showInterstitial gpend"}));
  EXPECT_TRUE(s.shown("runpaused"));
  EXPECT_FALSE(s.shown("Player_Panel"));
  EXPECT_FALSE(s.mover().enabled());
  EXPECT_FALSE(s.swipe().enabled());
  EXPECT_FALSE(s.parts.store->enabled());
  EXPECT_FALSE(ears().enabled());
  EXPECT_TRUE(s.control().enabled());
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  const float z = s.at().z;
  const int score = CoinsUpdate::Score;
  s.runFor(2.0);
  EXPECT_EQ(s.at().z, z);
  EXPECT_EQ(CoinsUpdate::Score, score);

  const size_t paused = s.w.ads().calls().size();
  ASSERT_TRUE(s.press("Resume"));
  EXPECT_EQ(adsSince(paused), (std::vector<std::string>{"showBanner banner", "showInterstitial gpend",
                                                        "hideBanner big", "hideBanner banner2"}));
  EXPECT_FALSE(s.shown("runpaused"));
  EXPECT_TRUE(s.shown("Player_Panel"));
  EXPECT_TRUE(s.mover().enabled());
  EXPECT_TRUE(s.swipe().enabled());
  EXPECT_TRUE(s.parts.store->enabled());
  EXPECT_TRUE(ears().enabled());
  EXPECT_FALSE(s.side().enabled());  // it was off
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  s.runFor(0.5);
  EXPECT_GT(s.at().z, z + 5.0f);
}

// A lane change cut by the pause goes on after the resume and ends on its
// lane.
TEST_F(RunPause, ALaneChangeCutByThePauseEndsOnItsLane) {
  s.key("right");
  ASSERT_TRUE(s.side().enabled());
  const float x = s.at().x;
  ASSERT_GT(x, 0.1f);
  ASSERT_LT(x, PlayerPosDetecter::kLaneOffset - 0.1f);
  ASSERT_TRUE(s.press("PauseBtn"));
  s.runFor(1.0);
  EXPECT_EQ(s.at().x, x);
  ASSERT_TRUE(s.press("Resume"));
  s.runFor(0.5);
  EXPECT_TRUE(PlayerPosDetecter::P_AtRight);
  EXPECT_NEAR(s.at().x, PlayerPosDetecter::kLaneOffset, 0.01f);
  EXPECT_FALSE(s.side().enabled());
}

// A second pause only asks for the ads again; a capture's stopped mover
// stays stopped after the resume.
TEST_F(RunPause, ASecondPauseRepeatsTheAdsAndACaptureStaysStopped) {
  s.capture();  // the capture hides the pause button's panel
  pause().Dia_Paused();
  pause().Dia_Paused();
  EXPECT_EQ(s.adCalls("showInterstitial", "gpend"), 2);
  ASSERT_TRUE(s.press("Resume"));
  EXPECT_FALSE(s.mover().enabled());
  EXPECT_FALSE(s.parts.store->enabled());
  EXPECT_TRUE(s.swipe().enabled());
  EXPECT_TRUE(ears().enabled());
}

// Once the run is over neither the pause nor the resume does anything.
TEST_F(RunPause, AfterTheRunIsOverPauseAndResumeDoNothing) {
  GameDialogs_qx08::isGameOver = true;
  pause().Dia_Paused();
  pause().Btn_Resume();
  EXPECT_EQ(s.adCalls("showInterstitial", "gpend"), 0);
  EXPECT_FALSE(s.shown("runpaused"));
  EXPECT_TRUE(s.mover().enabled());
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

// Main leaves time frozen and loads the main menu; restart sets time going
// and loads the run again. Neither asks for an interstitial.
TEST(RunPauseButtons, MainAndRestartLeaveTheRun) {
  const struct Case {
    const char* button;
    const char* scene;
    float timeScale;
  } cases[] = {{"MainMenuBtn", "MainMenu", 0.0f}, {"Restart", "Dog Run1", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    eng::ResetStatics();
    runfix::HazardAdUnits units;
    eng::World w;
    w.SetBuild(scenes::MakeBuild("dog"));
    ASSERT_TRUE(w.LoadSceneNow(7));
    w.RunFor(1.0, runfix::kFrame);
    ASSERT_TRUE(eng::PressButton(w, "PauseBtn"));
    const size_t interstitials = w.ads().CallsOf("showInterstitial").size();
    ASSERT_TRUE(eng::PressButton(w, c.button));
    w.RunFrame(runfix::kFrame);
    EXPECT_EQ(w.activeSceneName(), c.scene);
    EXPECT_EQ(eng::Time::timeScale(), c.timeScale);
    EXPECT_EQ(w.ads().CallsOf("showInterstitial").size(), interstitials);
  }
}
