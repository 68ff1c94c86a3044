#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "modes/CoinsCounter.h"
#include "modes/SwatControllertest.h"
#include "tests/modes/PickupFixture.h"

using runfix::PickupScene;

namespace {
struct Rewards : ::testing::Test {
  PickupScene s;
  CoinsCounter& counters() { return *s.parts.store->gameObject().GetComponent<CoinsCounter>(); }
  // The end dialog's state: the reward screen up and the time scale at 0.
  void openScreen() {
    s.p.rewards->SetActive(true);
    eng::Time::setTimeScale(0.0f);
  }
  int shownInt(const char* name) { return std::stoi(s.text(name)); }
};
}  // namespace

// A track box hides for 10 s and shows the sign; only "500magicbox" marks
// the reward.
TEST(MagicBoxes, HideForTenSecondsAndOnlyTheFiveHundredBoxMarksTheReward) {
  for (const char* name : {"Magicbox", "500magicbox"}) {
    SCOPED_TRACE(name);
    PickupScene run;
    eng::GameObject& box = scenes::PlaceMagicbox(run.w, run.p, run.leg(), name, 0.0f, 30.0f);
    run.runTo(32.0f);
    run.mover().setEnabled(false);
    EXPECT_EQ(SwatControllertest::FiveHcoins, std::string(name) == "500magicbox");
    EXPECT_TRUE(run.shown("magicbutton"));
    EXPECT_FALSE(box.transform().Find("box")->gameObject().activeSelf());
    run.runFor(10.0);
    EXPECT_TRUE(box.transform().Find("box")->gameObject().activeSelf());
    SwatControllertest::FiveHcoins = false;
  }
}

// The boxes roll by unscaled time while the end dialog holds the game; the
// shared rate is the last box's; the collect shows at the fourth press.
TEST_F(Rewards, BoxesRollTheirCountersWhileTheGameIsHeld) {
  openScreen();
  ASSERT_TRUE(s.press("close1"));
  ASSERT_TRUE(s.press("close4"));
  EXPECT_EQ(counters().speed, 125.0f);
  EXPECT_FALSE(s.shown("close1"));
  EXPECT_TRUE(s.shown("open1"));
  EXPECT_FALSE(s.press("close1"));  // its button is its closed look
  s.frames(50);  // 1 s
  EXPECT_NEAR(counters().count500, 125.0f, 6.0f);
  EXPECT_NEAR(counters().count250, 125.0f, 6.0f);
  ASSERT_TRUE(s.press("close2"));
  EXPECT_FALSE(s.shown("magicboxbtn2"));
  ASSERT_TRUE(s.press("close3"));
  EXPECT_TRUE(s.shown("magicboxbtn2"));
  EXPECT_EQ(counters().skipcounter, 4.0f);
  s.frames(500);
  struct Counter {
    const char* text;
    int value;
  } rolled[] = {{"countercoinstxt500", 500}, {"countercoinstxt600", 600}, {"countercoinstxt400", 400},
                {"countercoinstxt250", 250}};
  for (const Counter& c : rolled) {
    EXPECT_GT(shownInt(c.text), c.value) << c.text;
    EXPECT_LE(shownInt(c.text), c.value + 5) << c.text;
  }
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

// The collect credits once: 1750 shown for the run, 500 saved; 0.6 s later
// the final counter rolls to just above 300 and the reward animation plays
// for 1.5 s.
TEST_F(Rewards, CollectCreditsOnceAndRollsTheFinalCounter) {
  eng::PlayerPrefs::SetInt("TotalCoins", 1000);
  CoinsUpdate::NumberOfcoins = 40;
  SwatControllertest::FiveHcoins = true;
  openScreen();
  for (const char* box : {"close1", "close2", "close3", "close4"}) ASSERT_TRUE(s.press(box));
  ASSERT_TRUE(s.press("magicboxbtn2"));
  EXPECT_EQ(CoinsUpdate::NumberOfcoins, 1790);
  EXPECT_EQ(s.text("CoinsText2"), "1790");
  EXPECT_EQ(counters().speed, 895.0f);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("TotalCoins"), 1500);
  EXPECT_EQ(CoinsUpdate::Totallcoins3, 1500);
  EXPECT_FALSE(s.shown("magicboxbtn1"));
  EXPECT_FALSE(s.press("magicboxbtn2"));
  EXPECT_EQ(CoinsUpdate::NumberOfcoins, 1790);

  eng::Animator& reward = *s.w.Find("magicbuttonanim2")->GetComponent<eng::Animator>();
  s.frames(28);
  EXPECT_FALSE(counters().finalcounter);
  s.frames(4);
  EXPECT_TRUE(counters().finalcounter);
  EXPECT_TRUE(reward.enabled());
  s.frames(60);
  EXPECT_GT(shownInt("countercoinstxt"), 300);
  EXPECT_LT(shownInt("countercoinstxt"), 300 + 895 / 50 + 1);
  EXPECT_TRUE(reward.enabled());
  s.frames(20);
  EXPECT_FALSE(reward.enabled());
  EXPECT_EQ(eng::PlayerPrefs::GetInt("TotalCoins"), 1500);
}

// Without the reward marked the collect does nothing at all.
TEST_F(Rewards, CollectWithoutTheRewardDoesNothing) {
  eng::PlayerPrefs::SetInt("TotalCoins", 1000);
  CoinsUpdate::NumberOfcoins = 40;
  openScreen();
  for (const char* box : {"close1", "close2", "close3", "close4"}) ASSERT_TRUE(s.press(box));
  ASSERT_TRUE(s.press("magicboxbtn2"));
  EXPECT_TRUE(s.shown("magicboxbtn1"));
  EXPECT_EQ(CoinsUpdate::NumberOfcoins, 40);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("TotalCoins"), 1000);
  s.frames(100);
  EXPECT_FALSE(counters().finalcounter);
}
