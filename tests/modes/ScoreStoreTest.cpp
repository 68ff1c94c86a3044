/*
 * These tests run the score store alone in a bare world, without a course or a runner. The store's
 * start reads the saved values and resets the run's static counters, then timed ticks raise the
 * score and each frame writes it, multiplied, to the texts. Saved values and dirty counters
 * therefore have to be set after a Store is built but before its start() call, which runs the
 * first frame. The score is static, so tests also write it directly to reach a case without
 * waiting for ticks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsUpdate.h"

namespace {
constexpr float kFrame = 0.02f;
using C = CoinsUpdate;

// The store on "Score_update" with its texts and badge.
struct Store {
  eng::World w;
  CoinsUpdate* store = nullptr;

  // The texts, the badge and the tick period are all wired here, before any frame has run, so the
  // store's start finds them in place.
  explicit Store(float scorespeed = 0.5f) {
    eng::GameObject& o = w.CreateObject("Score_update");
    o.setTag("Score_update");
    store = o.AddComponent<CoinsUpdate>();
    store->scorespeed = scorespeed;
    store->ScoreText = text("ScoreText");
    store->ScoreText2 = text("ScoreText2");
    store->highscoretxt = text("highscoretxt");
    store->highscoretxt2 = text("highscoretxt2");
    store->totalkeystxt = text("totalkeystxt");
    store->totalkeystxt2 = text("totalkeystxt2");
    eng::GameObject& badge = w.CreateObject("Congrates");
    // The badge begins inactive, and Find does not return inactive objects, so badge() turns true
    // only once the store has activated it.
    badge.SetActive(false);
    store->Congrates = &badge;
  }
  eng::Text* text(const char* name) { return w.CreateObject(name).AddComponent<eng::Text>(); }
  const std::string& shown(const char* name) { return w.Find(name)->GetComponent<eng::Text>()->text; }
  void start() { w.RunFrame(kFrame); }
  bool badge() { return w.Find("Congrates") != nullptr; }
};
}  // namespace

TEST(ScoreStore, FirstStartCreatesTheKeysAndShowsThem) {
  Store s;
  s.start();
  for (const char* key : {"TotalKeys", "TotalCoins", "HighScore"}) {
    EXPECT_TRUE(eng::PlayerPrefs::HasKey(key)) << key;
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(key, -1), 0) << key;
  }
  EXPECT_EQ(s.shown("totalkeystxt"), "0");
  EXPECT_EQ(s.shown("totalkeystxt2"), "0");
  EXPECT_EQ(s.shown("highscoretxt"), "0");
}

TEST(ScoreStore, StartResetsTheRunAndKeepsTheSavedValues) {
  Store s;
  eng::PlayerPrefs::SetInt("TotalKeys", 3);
  eng::PlayerPrefs::SetInt("HighScore", 50);
  eng::PlayerPrefs::SetInt("TotalCoins", 900);
  // Leftovers of an earlier run, each different from its start value so that a skipped reset
  // shows.
  C::Score = 12;
  C::towxScoreupdate = 5;
  C::NumberOfcoins = 40;
  C::Totallcoins = 900;
  C::numberofkeys = 3;
  C::Totallcoins3 = 77;
  CoinsCounter::count2 = 8;
  s.start();
  EXPECT_EQ(C::Score, 0);
  EXPECT_EQ(C::towxScoreupdate, 1.0f);
  EXPECT_EQ(C::FivexScoreupdate, 1.0f);
  EXPECT_EQ(C::NumberOfcoins, 0);
  EXPECT_EQ(C::Totallcoins, 0);
  EXPECT_EQ(C::numberofkeys, 0);
  // Totallcoins3 is the one counter here that outlives the start.
  EXPECT_EQ(C::Totallcoins3, 77);
  // The saved coins go into count1, while the run's own coin counters begin at zero.
  EXPECT_EQ(CoinsCounter::count1, 900.0f);
  EXPECT_EQ(CoinsCounter::count2, 0.0f);
  EXPECT_EQ(s.shown("totalkeystxt"), "3");
  EXPECT_EQ(s.shown("highscoretxt"), "50");
  EXPECT_EQ(eng::PlayerPrefs::GetInt("TotalCoins"), 900);
}

TEST(ScoreStore, TicksComeOneSecondAfterTheStartThenEveryPeriod) {
  Store s(0.5f);
  s.start();
  struct Case {
    double until;
    int score;
  };
  double now = 0.0;
  for (const Case c : {Case{0.95, 0}, Case{1.05, 1}, Case{1.45, 1}, Case{1.55, 2}, Case{3.05, 5}}) {
    s.w.RunFor(c.until - now, kFrame);
    now = c.until;
    EXPECT_EQ(C::Score, c.score) << "at " << c.until;
  }
  EXPECT_EQ(s.shown("ScoreText"), "5");
  EXPECT_EQ(s.shown("ScoreText2"), "5");
}

TEST(ScoreStore, StoppedStoreFreezesAndTimeScaleZeroStopsTicks) {
  Store s(0.5f);
  s.start();
  s.w.RunFor(2.0, kFrame);
  // Read instead of fixed, because a tick is due right at the 2.0 s mark and may fall on either
  // side of it.
  const int score = C::Score;
  const std::string text = s.shown("ScoreText");
  s.store->setEnabled(false);
  s.w.RunFor(2.0, kFrame);
  EXPECT_EQ(C::Score, score);
  C::Score = score + 10;  // the texts no longer follow
  s.w.RunFrame(kFrame);
  EXPECT_EQ(s.shown("ScoreText"), text);
  // Undoes the change made while the store was off, so the sums below start from the frozen score.
  C::Score = score;
  s.store->setEnabled(true);
  s.w.RunFor(1.0, kFrame);
  // Two ticks in one second: ticking goes on at its period, as a new one-second delay would leave
  // room for one at most.
  EXPECT_EQ(C::Score, score + 2);
  eng::Time::setTimeScale(0.0f);
  s.w.RunFor(3.0, kFrame);
  EXPECT_EQ(C::Score, score + 2);
}

TEST(ScoreStore, ShownScoreIsMultipliedTheSavedOneIsRaw) {
  Store s;
  s.start();
  struct Case {
    float twoX, fiveX;
    const char* shown;
  };
  C::Score = 37;
  // The two factors multiply each other as well: 37 * 2 * 5 = 370. The few frames run here end
  // before the first tick, so Score stays as set.
  for (const Case c : {Case{2, 1, "74"}, Case{5, 1, "185"}, Case{1, 1, "37"}, Case{2, 5, "370"}}) {
    C::towxScoreupdate = c.twoX;
    C::FivexScoreupdate = c.fiveX;
    s.w.RunFrame(kFrame);
    EXPECT_EQ(s.shown("ScoreText"), c.shown);
    EXPECT_EQ(s.shown("ScoreText2"), c.shown);
  }
  // The factors are still 2 and 5, so 12345670 becomes 123456700, which the text shows in exponent
  // form with seven digits.
  C::Score = 1234567 * 10;
  s.w.RunFrame(kFrame);
  EXPECT_EQ(s.shown("ScoreText"), "1.234567E+08");
}

TEST(ScoreStore, GapToTheHighScoreAndTheNewRecordBadge) {
  Store s;
  eng::PlayerPrefs::SetInt("HighScore", 10);
  s.start();
  struct Case {
    int score;
    const char* gap;
    bool badge;
  };
  // Below the record the text shows what is missing (10 - 8 = 2), and above it the lead (11 - 10 =
  // 1). At exactly 10 nothing is written, so the "2" stays and the badge waits.
  for (const Case c : {Case{8, "2", false}, Case{10, "2", false}, Case{11, "1", true}, Case{9, "1", true}}) {
    C::Score = c.score;
    s.w.RunFrame(kFrame);
    EXPECT_EQ(s.shown("highscoretxt2"), c.gap) << c.score;
    EXPECT_EQ(s.badge(), c.badge) << c.score;  // shown, never hidden
  }
  // Passing the record changes only the display; the saved value is not written here.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("HighScore"), 10);
}

TEST(ScoreStore, APeriodOfZeroOrLessIsRefusedWithALogLine) {
  for (float period : {0.0f, -1.0f}) {
    eng::ResetStatics();
    // Emptied in each round, so the line found below belongs to this period and not to the one
    // before.
    eng::Log::Clear();
    Store s(period);
    s.start();
    // Long enough for the first tick at one second, so a score of 0 means that ticking never
    // began.
    s.w.RunFor(3.0, kFrame);
    EXPECT_EQ(C::Score, 0);
    EXPECT_TRUE(eng::Log::Contains("scorespeed must be greater than 0"));
  }
}
