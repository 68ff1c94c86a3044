#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "modes/KeysControl.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/SwatControllertest.h"
#include "modes/WaterAndFire.h"
#include "tests/modes/HazardFixture.h"

using eng::PlayerPrefs;
using runfix::HazardScene;

namespace {
constexpr float kLane = PlayerPosDetecter::kLaneOffset;
enum class Outcome { Death, Capture, PushBack, Stumble, Nothing };
}  // namespace

// A solid obstacle in the runner's lane, by its name: deaths end the run on
// the failed dialog 1.5 s later with no offer; the capture and the push-back
// open the revive offer 1 s later; the stumble names snap the lane; other
// names, among them numbers outside 10..22, do nothing.
TEST(Obstacles, EverySolidNameRowEndsItsOwnWay) {
  const struct Row {
    const char* name;
    Outcome outcome;
  } rows[] = {
      {"Failed collider (10)", Outcome::Death},  {"Failed collider (16)", Outcome::Death},
      {"Failed collider (22)", Outcome::Death},  {"", Outcome::Death},
      {"Failed collider", Outcome::Capture},     {"Failed collider_Run", Outcome::PushBack},
      {"Failed collider (9)", Outcome::Nothing}, {"Failed collider (23)", Outcome::Nothing},
      {"Stumble_RightLeft Collider", Outcome::Stumble},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    eng::ResetStatics();
    HazardScene s;
    eng::GameObject& o = s.obstacle(row.name, 0.0f, 40.0f);
    const bool dead = row.outcome == Outcome::Death;
    // A climb under way, at no speed: the control stop ends it, even once
    // the burn has switched the body off.
    s.climb().speed = 0.0f;
    s.climb().setEnabled(true);
    s.runTo(38.0f);
    s.runFor(0.3);
    const bool held = dead || row.outcome == Outcome::Capture || row.outcome == Outcome::PushBack;
    EXPECT_EQ(static_cast<bool>(Playerhit::IsDeath), held);
    EXPECT_EQ(s.control().enabled(), !held);
    EXPECT_EQ(s.body().activeSelf(), !dead);
    EXPECT_EQ(s.capsule().enabled(), !held);
    EXPECT_EQ(s.climb().enabled(), !held || row.outcome == Outcome::PushBack);
    EXPECT_EQ(static_cast<bool>(Playerhit::FirstStumble), row.outcome == Outcome::Stumble);
    EXPECT_EQ(s.plays(o), dead ? (row.name[0] ? 1 : 2) : 0);  // the burn sounds too
    if (row.outcome == Outcome::Capture) {
      EXPECT_FALSE(s.parts.store->enabled());
      EXPECT_FALSE(s.mover().enabled());
      EXPECT_EQ(s.animator("Robot1").currentState(), "Rest");
      EXPECT_FALSE(s.shown("Player_Panel"));
      EXPECT_EQ(s.plays(*s.h.robot2), 1);
    }
    if (row.outcome == Outcome::PushBack) {
      // Score, forward mover and constraints stay; gravity goes off.
      EXPECT_TRUE(s.parts.store->enabled());
      EXPECT_TRUE(s.mover().enabled());
      EXPECT_FALSE(s.body().GetComponent<eng::Rigidbody>()->useGravity());
    }
    s.runFor(1.0);
    EXPECT_EQ(s.shown("Keybar"), held && !dead);
    EXPECT_FALSE(s.shown("failed"));
    s.runFor(0.3);
    EXPECT_EQ(s.shown("failed"), dead);
    EXPECT_EQ(s.shown("magicboxbuttonss"), dead);
  }
}

// The push-back is one velocity change of 50 along the obstacle's back,
// whatever the body's mass.
TEST(Obstacles, PushBackIsOneVelocityChangeWhateverTheMass) {
  for (float mass : {1.0f, 10.0f, 1000.0f}) {
    SCOPED_TRACE(mass);
    eng::ResetStatics();
    HazardScene s;
    auto& rigidbody = *s.body().GetComponent<eng::Rigidbody>();
    rigidbody.setMass(mass);
    rigidbody.setConstraints(eng::kFreezeRotation);
    s.obstacle("Failed collider_Run", 0.0f, 40.0f);
    ASSERT_TRUE(s.caught());
    EXPECT_NEAR(rigidbody.velocity().z, -50.0f, 1.0f);
    EXPECT_TRUE(std::isfinite(rigidbody.position().z));
  }
}

// A stumble: the side mover off and the lane snapped by the three stumble
// names only; a trigger plays the look-behind pose at once, a solid obstacle
// changes no pose; both bring the run pose back 0.5 s later and the box back
// 1 s later.
TEST(Obstacles, StumblesSnapTheLaneAndBringTheRunPoseBack) {
  const struct Row {
    const char* name;
    bool trigger;
    float snapTo;  // NaN: no snap
  } rows[] = {
      {"Stumble_Center_Right Collider", false, kLane}, {"Stumble_Center_Left Collider", true, -kLane},
      {"Stumble_RightLeft Collider", true, 0.0f},      {"Bush", true, NAN},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    eng::ResetStatics();
    HazardScene s;
    s.key("left");
    s.runFor(0.5);
    ASSERT_TRUE(PlayerPosDetecter::P_AtLeft);
    // Half a lane off, as if drifting, so that a snap shows.
    s.body().transform().setPosition({-kLane + 1.0f, s.at().y, s.at().z});
    eng::GameObject& o = s.obstacle(row.name, -kLane + 1.0f, s.at().z + 3.0f, row.trigger);
    ASSERT_TRUE(s.runUntil([] { return static_cast<bool>(Playerhit::FirstStumble); }, 1.0));
    EXPECT_FALSE(Playerhit::IsDeath);
    EXPECT_NEAR(s.at().x, std::isnan(row.snapTo) ? -kLane + 1.0f : row.snapTo, 0.01f);
    EXPECT_EQ(s.side().enabled(), false);
    EXPECT_EQ(s.animator("Robot2").enabled(), row.trigger);
    if (row.trigger) {
      EXPECT_EQ(s.animator("Robot2").currentState(), "look_behind_run_inPlace");
    }
    s.runFor(0.52);
    EXPECT_TRUE(s.animator("Robot1").enabled());
    EXPECT_FALSE(s.animator("Robot2").enabled());
    o.GetComponent<eng::BoxCollider>()->setEnabled(false);
    s.runFor(0.5);
    EXPECT_TRUE(o.GetComponent<eng::BoxCollider>()->enabled());
  }
}

// The stumble memory lasts 8 s: a second stumble 7.9 s after the first
// captures, 8.1 s after it is a first stumble again; a corner stumble counts
// too.
TEST(Obstacles, ASecondStumbleWithinEightSecondsCaptures) {
  const struct Case {
    bool cornerFirst;
    double gap;
    bool captured;
  } cases[] = {{false, 7.9, true}, {false, 8.1, false}, {true, 3.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    eng::ResetStatics();
    HazardScene s;
    if (c.cornerFirst) {
      ASSERT_TRUE(s.press("TurnLeft"));  // outside a corner: a stumble
    } else {
      s.obstacle("Bush", 0.0f, 23.0f, true);
      ASSERT_TRUE(s.runUntil([] { return static_cast<bool>(Playerhit::FirstStumble); }, 1.0));
    }
    ASSERT_TRUE(Playerhit::FirstStumble);
    s.runFor(c.gap - 0.25);
    const float across = s.at().x;
    s.obstacle("Bush", across, s.at().z + 5.0f, true);  // reached 0.25 s later
    s.runFor(0.35);
    EXPECT_EQ(static_cast<bool>(Playerhit::IsDeath), c.captured);
    s.runFor(1.0);
    EXPECT_EQ(s.shown("Keybar"), c.captured);
  }
}

// The water trigger: outside the memory a stumble, then the fall; inside it
// a capture and the fall at once, with the offer and the run end both
// started. The run's coins are banked once either way.
TEST(Obstacles, WaterTriggerFallsAndBanksOnce) {
  for (bool withinMemory : {false, true}) {
    SCOPED_TRACE(withinMemory);
    eng::ResetStatics();
    HazardScene s;
    PlayerPrefs::SetInt("TotalCoins", 100);
    CoinsUpdate::NumberOfcoins = 7;
    if (withinMemory) Playerhit::FirstStumble = true;
    s.obstacle("WaterCollider", 0.0f, 25.0f, true);
    s.runTo(24.0f);
    s.runFor(0.2);
    EXPECT_FALSE(s.body().activeSelf());
    EXPECT_FALSE(s.parts.store->enabled());
    EXPECT_EQ(static_cast<bool>(Playerhit::IsDeath), withinMemory);
    EXPECT_EQ(s.h.robot2->GetComponent<eng::Animator>()->currentState(), withinMemory ? "Rest" : "look_behind_run_inPlace");
    s.runFor(1.0);
    EXPECT_EQ(s.shown("Keybar"), withinMemory);
    s.runFor(0.4);
    EXPECT_TRUE(s.shown("failed"));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 107);
    // Time running again lets the offer end too: it banks nothing more.
    eng::Time::setTimeScale(1.0f);
    s.runFor(2.5);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 107);
    EXPECT_EQ(CoinsUpdate::NumberOfcoins, 7);
  }
}

// The run end of a death: the high score saved only when beaten, the coins
// banked with the counter's rate from more than 60 coins, the counter not
// started with a magic-box reward marked, and the heading back to 0.
TEST(Obstacles, DeathRunEndSavesTheHighScoreAndBanksTheCoins) {
  const struct Case {
    int coins;
    int savedHigh;  // -1: none saved
    bool fiveH;
    float speed;
    bool record;
  } cases[] = {
      {60, 0, false, 0.0f, true},
      {61, -1, false, 30.0f, false},
      {100, 1000000, true, 50.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    eng::ResetStatics();
    HazardScene s;
    PlayerPrefs::SetInt("TotalCoins", 1000);
    s.runFor(2.0);
    if (c.savedHigh < 0)
      PlayerPrefs::DeleteKey("HighScore");
    else
      PlayerPrefs::SetInt("HighScore", c.savedHigh);
    CoinsUpdate::NumberOfcoins = c.coins;
    SwatControllertest::FiveHcoins = c.fiveH;
    s.obstacle("Failed collider (14)", 0.0f, s.at().z + 3.0f);
    ASSERT_TRUE(s.caught());
    SwatControllertest::yRotation = 90.0f;
    s.runFor(1.55);
    ASSERT_TRUE(s.shown("failed"));
    EXPECT_EQ(PlayerPrefs::HasKey("HighScore"), c.savedHigh >= 0);
    if (c.savedHigh >= 0) {
      EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), c.record ? static_cast<int>(CoinsUpdate::Score) : c.savedHigh);
    }
    if (c.record) {
      EXPECT_EQ(s.text("highscoretxt"), std::to_string(CoinsUpdate::Score));
    }
    EXPECT_EQ(s.counters().speed, c.speed);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000 + c.coins);
    EXPECT_EQ(s.text("TotalCoinss"), std::to_string(1000 + c.coins));
    EXPECT_EQ(CoinsUpdate::NumberOfcoins, c.coins);
    EXPECT_EQ(SwatControllertest::yRotation, 0.0f);
    // The counter waits in scaled time: it starts only when time runs again.
    s.runFor(2.0);
    EXPECT_FALSE(s.counters().enabled());
    eng::Time::setTimeScale(1.0f);
    s.runFor(1.1);
    EXPECT_EQ(s.counters().enabled(), !c.fiveH);
  }
}

// A capture whose offer runs out banks the coins; a later run end in the
// same scene banks nothing more.
TEST(Obstacles, TheOfferEndAndADeathShareOneBanking) {
  HazardScene s;
  PlayerPrefs::SetInt("TotalCoins", 10);
  CoinsUpdate::NumberOfcoins = 5;
  s.capture();
  s.runFor(3.1);
  ASSERT_TRUE(s.shown("failed"));
  EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 315);
  eng::Time::setTimeScale(1.0f);
  eng::GameObject& death = s.obstacle("Failed collider (11)", 0.0f, 500.0f);
  death.GetComponent<Playerhit>()->StartCoroutine("delay1");
  s.runFor(1.6);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 315);
}

// Water and fire volumes end the run at once with no offer: the panel, the
// body and the score go, the controller and the flags stay; 1.5 s later the
// failed dialog and a beaten high score, no coins banked and the high-score
// text left alone. Other names do nothing.
TEST(WaterAndFireHazards, WaterAndFireEndTheRunWithoutBanking) {
  const struct Case {
    const char* name;
    bool ends;
  } cases[] = {{"WaterCollider", true}, {"Fire", true}, {"Lava", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::ResetStatics();
    HazardScene s;
    PlayerPrefs::SetInt("TotalCoins", 50);
    CoinsUpdate::NumberOfcoins = 9;
    PlayerPrefs::SetInt("HighScore", 2);
    eng::GameObject& o = scenes::PlaceHazardVolume(s.w, s.leg(), c.name, 0.0f, 60.0f);
    s.runFor(2.2);
    EXPECT_EQ(s.body().activeSelf(), !c.ends);
    EXPECT_EQ(s.shown("Player_Panel"), !c.ends);
    EXPECT_EQ(s.parts.store->enabled(), !c.ends);
    EXPECT_EQ(s.plays(o), c.ends ? 1 : 0);
    EXPECT_TRUE(s.control().enabled());
    EXPECT_FALSE(Playerhit::IsDeath);
    s.runFor(1.5);
    EXPECT_EQ(s.shown("failed"), c.ends);
    ASSERT_GT(CoinsUpdate::Score, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), c.ends ? static_cast<int>(CoinsUpdate::Score) : 2);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 50);
    EXPECT_FALSE(s.shown("magicboxbuttonss"));
    EXPECT_EQ(s.text("highscoretxt"), "0");  // as the store showed it at the start
  }
}

// Without the in-run panel, and with no saved high score, the run still
// ends and saves nothing.
TEST(WaterAndFireHazards, AMissingPanelDoesNotStopTheEnd) {
  HazardScene s;
  s.parts.panel->setTag("Untagged");
  PlayerPrefs::DeleteKey("HighScore");
  scenes::PlaceHazardVolume(s.w, s.leg(), "Fire", 0.0f, 30.0f);
  s.runFor(2.5);
  EXPECT_FALSE(s.body().activeSelf());
  EXPECT_TRUE(s.shown("failed"));
  EXPECT_FALSE(PlayerPrefs::HasKey("HighScore"));
  EXPECT_FALSE(s.shown("Congrates"));
}
