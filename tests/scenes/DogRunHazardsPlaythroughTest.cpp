/*
 * Plays scripted runs of the dog build and checks from the trace how each one ends or is held up:
 * by a death, a fire, a pause, the milk stop or a completed level. ExpectInOrder covers what has
 * to happen and in what order, while a Find of -1 or a Count covers what must not happen or must
 * happen a set number of times. Each step is sought after the line that matched the one before, so
 * an event expected three times is listed three times.
 */
#include <gtest/gtest.h>

#include <string>

#include "DogRunTrace.h"

using dogtrace::Count;
using dogtrace::ExpectInOrder;
using dogtrace::Find;
using dogtrace::Play;

TEST(DogRunHazardsPlaythrough, ADeathEndsTheRunBanksOnceAndSavesTheHighScore) {
  const app::RunResult r = Play("dog_run_obstacle_death.txt");
  // The space that ends "TotalCoins = 11 " belongs to the check: without it a total of 110 would
  // match too.
  ExpectInOrder(r, {"pref      TotalCoins = 0 ", "log       Player deathhhh", "object    Charshadow off",
                    "object    magicboxbuttonss on", "object    failed on", "timescale 0", "pref      HighScore =",
                    "pref      TotalCoins = 11 "});
  // The search starts at the failed dialog, so a high score written earlier in the trace cannot be
  // taken for the one saved at the end.
  const std::string& high = r.traceLines[Find(r, "pref      HighScore =", Find(r, "object    failed on"))];
  EXPECT_EQ(high.find("HighScore = 0 "), std::string::npos) << high;
  EXPECT_EQ(Count(r, "pref      TotalCoins ="), 2);  // the first-run entry and the banking
  EXPECT_EQ(Find(r, "object    Keybar on"), -1);
}

TEST(DogRunHazardsPlaythrough, AFireEndsTheRunWithoutBanking) {
  const app::RunResult r = Play("dog_run_fire.txt");
  ExpectInOrder(r, {"object    Player_Panel off", "log       Burn player", "object    Charshadow off",
                    "object    failed on", "timescale 0", "pref      HighScore ="});
  EXPECT_EQ(Count(r, "pref      TotalCoins ="), 1);  // only the first-run entry
  // Neither the reward buttons nor the key offer may show after a fire; a death shows the buttons
  // but no offer either.
  EXPECT_EQ(Find(r, "object    magicboxbuttonss on"), -1);
  EXPECT_EQ(Find(r, "object    Keybar on"), -1);
}

TEST(DogRunHazardsPlaythrough, APauseMidLaneChangeHoldsTimeAndTheChangeGoesOn) {
  const app::RunResult r = Play("dog_run_pause.txt");
  // Pausing swaps the first banner for two others and resuming swaps them back, so the same banner
  // names return with show and hide reversed.
  ExpectInOrder(r, {"press     PauseBtn", "ad        hideBanner 'banner-example-1'",
                    "ad        showBanner 'bigbanner-example'", "ad        showBanner 'banner-example-2'",
                    "ad        showInterstitial 'inter-gpend-example'", "object    runpaused on",
                    "object    Player_Panel off", "timescale 0", "press     Resume",
                    "ad        showBanner 'banner-example-1'", "ad        showInterstitial 'inter-gpend-example'",
                    "ad        hideBanner 'bigbanner-example'", "ad        hideBanner 'banner-example-2'",
                    "object    runpaused off", "object    Player_Panel on", "timescale 1",
                    "log       Burn player"});  // the fire of the right lane
  // Time stood still while paused.
  const std::string& paused = r.traceLines[Find(r, "press     PauseBtn")];
  const std::string& resumed = r.traceLines[Find(r, "press     Resume")];
  // Compares the clocks as text: the marker " t " and the nine characters after it have to be the
  // same on both lines.
  EXPECT_EQ(paused.substr(paused.find(" t "), 12), resumed.substr(resumed.find(" t "), 12));
}

TEST(DogRunHazardsPlaythrough, TheMilkStopHoldsTheRunTwelveSeconds) {
  const app::RunResult r = Play("dog_run_milk.txt");
  ExpectInOrder(r, {"object    milkparticles off", "object    milkcup on", "audio     hawlingsound: howl",
                    "audio     milkpoint: eating", "object    milkcup off", "press     TurnLeft", "Left click0"});
  const auto seconds = [&](const char* fragment) {
    const std::string& line = r.traceLines[Find(r, fragment)];
    // Skips the three characters of " t " and reads the number that follows, so a line holding " t
    // 41.5 " gives 41.5.
    return std::stod(line.substr(line.find(" t ") + 3));
  };
  EXPECT_NEAR(seconds("object    milkcup off") - seconds("object    milkcup on"), 12.0, 0.02);
  EXPECT_EQ(Find(r, "Missed the turn"), -1);
  EXPECT_EQ(Find(r, "object    failed on"), -1);
}

TEST(DogRunHazardsPlaythrough, ACompletedLevelMovesTheStageOnToTheNextRunLevel) {
  const app::RunResult r = Play("dog_run_level_end.txt");
  ExpectInOrder(r, {"press     TurnLeft", "object    Segment1_1 off", "press     TurnLeft", "press     TurnLeft",
                    "object    watereffct on", "object    watereffct off", "pref      Openedlevels = 2",
                    "object    magicboxbuttonss on", "object    successcontent on", "object    LevelMagicbox on",
                    "object    failed on", "timescale 0", "press     Btn_Main", "scene     MainMenu", "timescale 1"});
  // This second pass is anchored at the load of Dog Run2, as the contents of the other three
  // levels have to go off in that scene and not earlier.
  ExpectInOrder(r, {"object    L1contents off", "object    L3contents off", "object    L4contents off"},
                "scene     Dog Run2");
  // The one set of contents that must stay on is that of the level now being run.
  EXPECT_EQ(Find(r, "object    L2contents off", Find(r, "scene     Dog Run2")), -1);
  EXPECT_EQ(Find(r, "log       Player deathhhh"), -1);
  EXPECT_EQ(Find(r, "Missed the turn"), -1);
  // A level end banks no run coins: the next write is the next run's first-run entry.
  const int banked = Find(r, "pref      TotalCoins =", Find(r, "pref      Openedlevels = 2"));
  // A negative index passes as well: the trace may end before the next run writes its coins.
  EXPECT_TRUE(banked < 0 || banked > Find(r, "scene     Dog Run2"));
}
