#include <gtest/gtest.h>

#include <string>

#include "DogRunTrace.h"

using dogtrace::Count;
using dogtrace::ExpectInOrder;
using dogtrace::Find;
using dogtrace::Play;

TEST(DogRunPickupsPlaythrough, MagnetCoinsJetpackFlightAndMultipliers) {
  const app::RunResult r = Play("dog_run_pickups.txt");
  ExpectInOrder(r, {"pref      TotalKeys = 1", "object    magnet collider on", "object    CoinParticle on",
                    "object    magicbutton on", "press     TurnLeft", "object    magnet collider off",
                    "object    Enemy off", "object    JetPlayer on", "object    jetbar on", "object    Coinsjet on",
                    "object    CoinParticle on", "object    Enemy on", "object    jetbar off", "press     TurnLeft", "object    towxbar on", "object    jetbar on"});
  // All three lines came in through the magnet.
  const int magnetOff = Find(r, "object    magnet collider off");
  int pulled = 0;
  for (int i = Find(r, "object    magnet collider on"); i < magnetOff; ++i)
    pulled += r.traceLines[i].find("object    CoinParticle on") != std::string::npos;
  EXPECT_GE(pulled, 11);
  EXPECT_EQ(Find(r, "Missed the turn"), -1);
  EXPECT_EQ(Find(r, "object    failed on"), -1);
}

TEST(DogRunPickupsPlaythrough, OfferRevivedWithAKey) {
  const app::RunResult r = Play("dog_run_revive.txt");
  ExpectInOrder(r, {"pref      TotalKeys = 1", "object    Keybar on", "press     savemebtn", "object    Keybar off",
                    "object    keyparticle on", "pref      TotalKeys = 0", "object    keyparticle off",
                    "object    AJ1 off", "object    ReviveParachute on", "object    AJ1 on", "object    ReviveParachute off"});
  EXPECT_EQ(Find(r, "object    failed on"), -1);
  EXPECT_EQ(Count(r, "pref      TotalCoins ="), 1);  // only the store's first-run entry
}

TEST(DogRunPickupsPlaythrough, OfferRunsOutAndBanksTheCoinsOnce) {
  const app::RunResult r = Play("dog_run_offer_ends.txt");
  ExpectInOrder(r, {"object    CoinParticle on", "object    Keybar on", "press     savemebtn",
                    "ad        showInterstitial", "object    failed on", "timescale 0", "object    Keybar off",
                    "pref      HighScore =", "pref      TotalCoins ="});
  EXPECT_EQ(Find(r, "pref      TotalKeys = 1"), -1);
  EXPECT_EQ(Find(r, "pref      TotalKeys = -1"), -1);
  // The first-run entry and the banking.
  EXPECT_EQ(Count(r, "pref      TotalCoins ="), 2);
  const std::string& banked = r.traceLines[Find(r, "pref      TotalCoins =", Find(r, "object    failed on"))];
  EXPECT_NE(banked.find("TotalCoins = 303 "), std::string::npos) << banked;  // 300 and the left line of three
}

TEST(DogRunPickupsPlaythrough, RewardScreenRolledAndCollectedOnce) {
  const app::RunResult r = Play("dog_run_reward.txt");
  // The death banks the run's 11 coins; the collect adds 500 once.
  ExpectInOrder(r, {"object    magicbutton on", "log       Player deathhhh", "object    magicboxbuttonss on",
                    "object    failed on", "timescale 0", "pref      TotalCoins = 11 ", "press     close1",
                    "object    close1 off", "object    open1 on", "press     close4", "object    magicboxbtn2 on",
                    "press     magicboxbtn2", "object    magicboxbtn1 off", "log       numberofcoins value",
                    "pref      TotalCoins = 511 "});
  EXPECT_EQ(Count(r, "pref      TotalCoins = 511"), 1);
}
