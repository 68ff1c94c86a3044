/*
 * Drives a laser weapon and its targets inside a small simulated level and checks them through
 * visible state: animator flags, the beam line, health bars and dialogs. The fixture builds the
 * scene once per test, and the tests then step the world in fixed frames. A press goes as far as
 * the animator flag, so tests that need a burning beam open it by calling the weapon directly.
 * Timed rules are checked from both sides, with one look shortly before the moment and one shortly
 * after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/AdIDs.h"
#include "combat/EnemyConnter.h"
#include "combat/EnemyHealth.h"
#include "combat/LaserBeam.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "scenes/LaserLevel.h"
#include "scenes/LevelScaffold.h"
#include "shell/GameDialogs_qx08.h"

namespace {

constexpr float kStep = 0.02f;

// The laser level's weapon at the origin aiming up (opened by calls), with
// targets above it.
struct LaserLevel : ::testing::Test {
  eng::World world;
  scenes::LevelParts parts;
  LaserBeam* laser = nullptr;
  eng::LineRenderer* line = nullptr;
  eng::GameObject* glow = nullptr;
  eng::GameObject* explosion = nullptr;

  // The player object is tagged here because the success test later finds it by that tag to read
  // its audio source. Damage 10 against the default health of 50 gives a 5 s drain, and a ray
  // duration of 3 s gives a 5 s press lock.
  LaserLevel() {
    ZibAdSdk::AdIDs::_interstitialOnGpEndId = "gp-end";
    parts = scenes::BuildLevelScaffold(world, false);
    eng::GameObject& robot = world.CreateObject("Robot");
    robot.setTag("Player");
    robot.AddComponent<eng::AudioSource>();
    const scenes::LaserGun gun = scenes::BuildLaserGun(world, robot, {}, false);
    laser = gun.beam;
    line = gun.line;
    glow = gun.glow;
    explosion = gun.explosion;
    laser->laserDamage = 10;
    laser->rayDuration = 3.0f;
  }

  EnemyHealth* Target(const std::string& name, float x, float y, float health = 50.0f) {
    return &scenes::BuildLaserTarget(world, name, {x, y, 0.0f}, health, *explosion);
  }
  // Reads the bar as the x scale of the target's first child, where 1 is full.
  float Bar(EnemyHealth* h) { return h->transform().GetChild(0).localScale().x; }
  void Press() {
    world.input().QueueTap({100.0f, 100.0f});
    Frames(2);
  }
  void Frames(int n) { world.RunFrames(n, kStep); }
  // Rounds to the nearest frame, because the quotient can land a hair off a whole number and a
  // plain cast could then drop a frame: 4.8 s becomes 240 frames.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }
};

TEST_F(LaserLevel, APressSetsStartLaserAndASecondPressBeforeTheLockEndsDoesNothing) {
  EnemyHealth* t = Target("Box", 0.0f, 10.0f);
  Frames(1);
  eng::Animator* anim = laser->GetComponent<eng::Animator>();
  Press();
  EXPECT_TRUE(anim->GetBool("startLaser"));
  EXPECT_FALSE(laser->canFire);
  EXPECT_FALSE(line->enabled()) << "the beam waits for the scene to open it";
  // Cleared by hand so that a later press which gets through shows up as the flag turning true
  // again.
  anim->SetBool("startLaser", false);
  Seconds(4.8);  // the lock is rayDuration + 2 = 5 s
  Press();
  EXPECT_FALSE(anim->GetBool("startLaser"));
  Seconds(0.3);
  Press();
  EXPECT_TRUE(anim->GetBool("startLaser"));
  EXPECT_FLOAT_EQ(Bar(t), 1.0f);
}

// The two cases drain in 50 / 10 = 5 s and 30 / 20 = 1.5 s. Both targets stand on the same spot,
// which works because the first is already inactive when the second is built.
TEST_F(LaserLevel, ASteadyBeamDrainsATargetInHealthOverDamageSecondsThenItExplodes) {
  struct Case {
    float health;
    int damage;
  } cases[] = {{50.0f, 10}, {30.0f, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    EnemyHealth* t = Target("Box" + std::to_string(c.damage), 0.0f, 10.0f, c.health);
    laser->laserDamage = c.damage;
    // Long enough that the beam does not close by itself during the drain; the test closes it
    // further down.
    laser->rayDuration = 100.0f;
    Frames(1);
    laser->actvieLaser();
    const double drain = c.health / static_cast<float>(c.damage);
    Seconds(drain - 0.1);
    EXPECT_TRUE(t->gameObject().activeSelf());
    // With 0.1 s left the bar holds 0.1 * damage / health: about 0.02 in the first case and 0.07
    // in the second.
    EXPECT_NEAR(Bar(t), 0.1f * c.damage / c.health, 0.03f);
    EXPECT_TRUE(line->enabled());
    EXPECT_NEAR(line->GetPosition(1).y, 9.5f, 0.01f) << "the beam ends on the target's face";
    EXPECT_NE(world.Find("LaserHit(Clone)"), nullptr);
    EXPECT_NEAR(glow->transform().localPosition().y, 9.0f * LaserBeam::kGlowPerUnit, 0.01f);
    Seconds(0.2);
    EXPECT_FALSE(t->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Bar(t), 1.0f);
    EXPECT_NE(world.Find("TargetExplosion(Clone)"), nullptr);
    laser->deactiveLaser();
    Seconds(2.0);
    EXPECT_FALSE(line->enabled()) << "retracted";
    EXPECT_EQ(world.Find("LaserHit(Clone)"), nullptr);
    EXPECT_EQ(world.Find("LaserMelt(Clone)"), nullptr);
    EXPECT_FALSE(glow->activeSelf());
  }
}

TEST_F(LaserLevel, ABeamThatLeavesATargetLeavesItsBarWhereItIsAndGrowsToFullLength) {
  EnemyHealth* t = Target("Box", 0.0f, 10.0f);
  Frames(1);
  laser->actvieLaser();
  Seconds(1.0);
  const float left = Bar(t);
  // One second at 10 damage takes 50 health to 40, which is 0.8 of the bar.
  EXPECT_NEAR(left, 0.8f, 0.01f);
  t->transform().setPosition({10.0f, 10.0f, 0.0f});
  Seconds(1.0);
  EXPECT_FLOAT_EQ(Bar(t), left);
  EXPECT_NEAR(line->GetPosition(1).y, 20.0f, 0.01f) << "the free beam reaches the weapon's y + maxLaserSize";
  // This brings the open time to 3.5 s, past the ray duration of 3 s.
  Seconds(1.5);
  EXPECT_FALSE(laser->laserOn) << "closed rayDuration after it opened";
  EXPECT_FALSE(laser->GetComponent<eng::Animator>()->GetBool("startLaser"));
}

TEST_F(LaserLevel, TheLastTargetGoneReportsSuccessTwoSecondsLaterOnce) {
  EnemyHealth* t = Target("Box", 0.0f, 10.0f);
  world.CreateObject("Objective").AddComponent<EnemyConnter>();
  laser->rayDuration = 100.0f;
  Frames(1);
  laser->actvieLaser();
  // The loop below stops after 6 s even if the target survives, so a broken drain fails the
  // assertion instead of hanging the test.
  const double opened = eng::Time::time();
  while (t->gameObject().activeSelf() && eng::Time::time() < opened + 6.0) Frames(1);
  ASSERT_FALSE(t->gameObject().activeSelf());
  EXPECT_NEAR(eng::Time::time() - opened, 5.0, 0.05);
  EXPECT_FALSE(world.FindWithTag("Player")->GetComponent<eng::AudioSource>()->enabled());
  Seconds(1.9);
  EXPECT_FALSE(parts.hub->success->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(parts.hub->success->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_EQ(world.ads().CallsOf("requestInterstitial").size(), 1u);
  // The success dialog froze game time, so the clock must run again or a second report could not
  // show up in the wait that follows.
  eng::Time::setTimeScale(1.0f);
  Seconds(5.0);
  EXPECT_EQ(world.ads().CallsOf("requestInterstitial").size(), 1u) << "the success is reported once";
}

TEST_F(LaserLevel, ALaserSceneWithoutTargetsSucceedsTwoSecondsAfterItStarts) {
  world.CreateObject("Objective").AddComponent<EnemyConnter>();
  Seconds(1.9);
  EXPECT_FALSE(parts.hub->success->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(parts.hub->success->activeSelf());
}

}  // namespace
