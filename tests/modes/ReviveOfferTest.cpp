#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "modes/CoinsCounter.h"
#include "modes/Keys.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/SwatControllertest.h"
#include "shell/GameDialogs_qx08.h"
#include "tests/modes/PickupFixture.h"

using eng::PlayerPrefs;
using runfix::PickupScene;

namespace {
struct ReviveOffer : ::testing::Test {
  PickupScene s;
  CoinsCounter& counters() { return *s.parts.store->gameObject().GetComponent<CoinsCounter>(); }
  int savedKeys() { return PlayerPrefs::GetInt("TotalKeys"); }
};
}  // namespace

// Each key adds one to the saved count and both key texts; the key shows
// again 0.3 s later and counts again.
TEST_F(ReviveOffer, KeysAreCountedAndSavedAtOnce) {
  PlayerPrefs::SetInt("TotalKeys", 3);
  eng::GameObject& key = scenes::PlaceKey(s.w, s.p, s.leg(), 0.0f, 30.0f);
  s.runTo(30.0f);
  EXPECT_EQ(savedKeys(), 4);
  EXPECT_EQ(s.text("totalkeystxt"), "4");
  EXPECT_EQ(s.text("totalkeystxt2"), "4");
  EXPECT_FALSE(key.transform().Find("key")->gameObject().activeSelf());
  s.runFor(0.32);
  EXPECT_TRUE(key.transform().Find("key")->gameObject().activeSelf());
  key.transform().setLocalPosition({0.0f, 1.0f, s.at().z + 5.0f});
  s.runFor(0.5);
  EXPECT_EQ(savedKeys(), 5);
}

// Without a key the press only asks for its ads; the offer runs out 2 s after
// it opened: the failed dialog, the high score when beaten, and the coins
// banked with 300 more, once.
TEST(ReviveOfferEnd, RunsOutWithoutAKeyAndBanksTheCoinsOnce) {
  struct Case {
    int savedHigh;
    bool beaten;
  } cases[] = {{0, true}, {-1, false}};  // -1: the run's own score
  for (const Case& c : cases) {
    SCOPED_TRACE(c.savedHigh);
    eng::ResetStatics();
    PickupScene run;
    PlayerPrefs::SetInt("HighScore", 1000000);
    run.runFor(3.0);
    run.capture();
    CoinsUpdate::NumberOfcoins = 40;
    PlayerPrefs::SetInt("TotalCoins", 1000);
    PlayerPrefs::SetInt("HighScore", c.savedHigh < 0 ? static_cast<int>(CoinsUpdate::Score) : c.savedHigh);
    run.openOffer();
    run.runFor(1.0);
    ASSERT_TRUE(run.press("savemebtn"));
    EXPECT_EQ(run.calls("showBanner"), 1);
    EXPECT_EQ(run.adsFor("selection"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalKeys"), 0);
    EXPECT_TRUE(run.shown("Keybar"));
    run.runFor(0.9);
    EXPECT_FALSE(run.shown("failed"));
    for (int i = 0; i < 10 && !run.shown("failed"); ++i) run.frames(1);
    EXPECT_TRUE(run.shown("failed"));
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_FALSE(run.shown("Keybar"));
    EXPECT_EQ(run.shown("Congrates"), c.beaten);
    EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), CoinsUpdate::Score);
    EXPECT_EQ(CoinsUpdate::NumberOfcoins, 340);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1340);
    EXPECT_EQ(run.text("TotalCoinss"), "1340");
    // The counters and the reward animation start 0.5 s later although the
    // dialog holds the game.
    run.frames(23);
    EXPECT_FALSE(run.parts.store->gameObject().GetComponent<CoinsCounter>()->enabled());
    run.frames(3);
    EXPECT_TRUE(run.parts.store->gameObject().GetComponent<CoinsCounter>()->enabled());
    EXPECT_TRUE(run.w.Find("magicbuttonanim2")->GetComponent<eng::Animator>()->enabled());

    // A second end of the offer in the same scene banks nothing.
    eng::Time::setTimeScale(1.0f);
    run.reopenOffer();
    run.runFor(2.1);
    EXPECT_EQ(CoinsUpdate::NumberOfcoins, 340);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1340);
  }
}

// With a key the press spends it and cancels the end; 1.5 s later the dog is
// back in the centre lane 50 units above where it lay, at rest, under the
// parachute, with the score and the controller on; 1.5 s after that the
// descent ends.
TEST_F(ReviveOffer, AKeyRevivesTheRunnerInTheCentreLaneUnderTheParachute) {
  PlayerPrefs::SetInt("TotalKeys", 1);
  s.key("left");
  s.runFor(1.0);
  ASSERT_TRUE(PlayerPosDetecter::P_AtLeft);
  s.capture();
  const eng::Vector3 lay = s.at();
  s.openOffer();
  s.runFor(0.5);
  ASSERT_TRUE(s.press("savemebtn"));
  EXPECT_EQ(savedKeys(), 0);
  EXPECT_EQ(s.text("totalkeystxt"), "0");
  EXPECT_FALSE(s.shown("Keybar"));
  EXPECT_TRUE(s.shown("keyparticle"));
  s.runFor(1.4);
  EXPECT_FALSE(s.shown("ReviveParachute"));
  s.runFor(0.2);
  EXPECT_TRUE(s.shown("ReviveParachute"));
  EXPECT_FALSE(s.shown("keyparticle"));
  EXPECT_FALSE(s.shown("AJ1"));
  EXPECT_NEAR(s.at().x, 0.0f, 0.01f);
  EXPECT_NEAR(s.at().y, lay.y + 50.0f, 1.0f);
  EXPECT_TRUE(PlayerPosDetecter::P_AtCenter);
  EXPECT_FALSE(PlayerPosDetecter::P_AtLeft);
  EXPECT_FALSE(Playerhit::IsDeath);
  EXPECT_TRUE(SwatControllertest::Isjump);
  EXPECT_TRUE(s.control().enabled());
  EXPECT_TRUE(s.parts.store->enabled());
  EXPECT_TRUE(s.mover().enabled());
  EXPECT_TRUE(s.animator("Robot1").enabled());
  EXPECT_FALSE(s.animator("Robot2").enabled());
  EXPECT_TRUE(s.shown("Player_Panel"));
  s.runFor(1.5);
  EXPECT_FALSE(s.shown("ReviveParachute"));
  EXPECT_TRUE(s.shown("AJ1"));
  EXPECT_FALSE(SwatControllertest::Isjump);
  s.runFor(2.0);
  EXPECT_FALSE(s.shown("failed"));
  EXPECT_LT(s.at().y, 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 0);
}

// Once the run is over a press still asks for its ads but spends no key.
TEST_F(ReviveOffer, AfterTheRunIsOverAKeyBuysNothing) {
  PlayerPrefs::SetInt("TotalKeys", 2);
  s.capture();
  s.openOffer();
  GameDialogs_qx08::isGameOver = true;
  ASSERT_TRUE(s.press("savemebtn"));
  EXPECT_EQ(s.adsFor("selection"), 1);
  EXPECT_EQ(savedKeys(), 2);
  s.runFor(2.1);
  EXPECT_TRUE(s.shown("failed"));
  EXPECT_FALSE(s.shown("ReviveParachute"));
}
