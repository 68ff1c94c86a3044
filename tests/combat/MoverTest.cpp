/*
 * Tests a gun that fires at intervals, several ways in which shots move, and a component that aims
 * a gun. The gun copies an inactive template at its spawn point, shows a flash and hides it after
 * a delay in game time. The tests step the world by known amounts, so the moments of firing,
 * hiding and removal can be worked out from the first frame. Frozen time, a disabled component and
 * an inactive object are kept apart, because they affect the pending hide differently.
 */
#include <gtest/gtest.h>

#include "combat/Enemymover.h"
#include "combat/GunLookattarget.h"
#include "combat/Mover.h"
#include "combat/Mover1.h"
#include "combat/Mover2.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace {

// A gun with a shot template under an inactive holder and a muzzle flash.
struct Gun {
  eng::World world;
  eng::GameObject* holder = nullptr;
  eng::GameObject* shot = nullptr;
  eng::GameObject* flash = nullptr;
  eng::GameObject* gunObject = nullptr;
  Mover* gun = nullptr;

  explicit Gun(float firerate = 0.5f) {
    // The inactive holder keeps the template itself out of play, while copies are made without a
    // parent and so are active.
    holder = &world.CreateObject("Templates");
    holder->SetActive(false);
    shot = &world.CreateObject("EnemyShot", &holder->transform());
    shot->setTag("bolt");
    gunObject = &world.CreateObject("Gangster1_shot");
    gunObject->transform().setPosition({2.0f, 1.0f, 3.0f});
    // A yaw of 90 degrees turns the gun's forward axis to +x, which the first test reads back from
    // the shot.
    gunObject->transform().setRotation(eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    flash = &world.CreateObject("flash", &gunObject->transform());
    flash->SetActive(false);
    gun = gunObject->AddComponent<Mover>();
    gun->shot = shot;
    gun->fireparticle = flash;
    gun->shotspawn = &gunObject->transform();
    gun->firerate = firerate;
  }
  // The template has the same tag but is not counted because it is inactive: the count is 1 after
  // the first shot and 0 for a gun without one.
  size_t shots() const { return world.FindAllWithTag("bolt").size(); }
};

TEST(MoverTest, FiresInItsFirstFrameAtTheSpawnPoseAndHidesTheFlashAfterAFifthOfASecond) {
  Gun g;
  g.world.RunFrame(0.02f);
  const auto shots = g.world.FindAllWithTag("bolt");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->transform().parent(), nullptr);
  EXPECT_NEAR(shots[0]->transform().position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(shots[0]->transform().position().z, 3.0f, 1e-5f);
  EXPECT_NEAR(shots[0]->transform().forward().x, 1.0f, 1e-5f);
  EXPECT_TRUE(g.flash->activeSelf());
  // The shot falls at 0.02 s, so the hide is due at 0.22 s. The checks are at 0.20 s and 0.24 s.
  g.world.RunFor(0.18, 0.02f);
  EXPECT_TRUE(g.flash->activeSelf());
  g.world.RunFor(0.04, 0.02f);
  EXPECT_FALSE(g.flash->activeSelf());
}

TEST(MoverTest, TenSecondsAtTheDefaultRateGiveAtMostTwentyShotsUnderAVaryingFrameTime) {
  Gun g;
  const float frames[] = {0.016f, 0.033f, 0.05f, 0.021f, 0.1f, 0.017f};
  double elapsed = 0.0;
  // The small margin keeps rounding in the sum from buying one more frame when it should already
  // equal 10.
  for (int i = 0; elapsed < 10.0 - 1e-9; ++i) {
    const float dt = frames[i % 6];
    g.world.RunFrame(dt);
    elapsed += dt;
  }
  // At 0.5 s apart, 10 s has room for 20 shots. A shot waits for the next frame, at most 0.1 s
  // late, so the longest gap is 0.6 s and 10 / 0.6 gives about 17 at the least.
  EXPECT_LE(g.shots(), 20u);
  EXPECT_GE(g.shots(), 17u);
}

TEST(MoverTest, ReEnablingWaitsOutTheIntervalAndDisablingStillHidesTheFlash) {
  Gun g;
  g.world.RunFrame(0.02f);  // shot at 0.02 s
  g.gun->setEnabled(false);
  g.world.RunFor(0.1, 0.02f);
  EXPECT_EQ(g.shots(), 1u);
  g.world.RunFor(0.12, 0.02f);
  EXPECT_FALSE(g.flash->activeSelf());  // the pending hide ran while disabled

  g.gun->setEnabled(true);
  g.world.RunFor(0.2, 0.02f);  // 0.44 s: still inside the interval
  EXPECT_EQ(g.shots(), 1u);
  // This reaches 0.54 s, past the next shot's due time of 0.52 s. The interval counts from the
  // last shot and not from the moment the gun was switched on again.
  g.world.RunFor(0.1, 0.02f);
  EXPECT_EQ(g.shots(), 2u);

  // Off for longer than the rate: fires in the frame it comes back.
  g.gun->setEnabled(false);
  g.world.RunFor(1.0, 0.02f);
  g.gun->setEnabled(true);
  g.world.RunFrame(0.02f);
  EXPECT_EQ(g.shots(), 3u);
}

TEST(MoverTest, FrozenTimeNeitherFiresNorHidesAndSwitchingTheGunOffDropsTheHide) {
  Gun g;
  g.world.RunFrame(0.02f);
  // Frames still run at scale 0, but game time stands still, and both the interval and the pending
  // hide depend on it.
  eng::Time::setTimeScale(0.0f);
  g.world.RunFor(2.0, 0.02f);
  EXPECT_EQ(g.shots(), 1u);
  EXPECT_TRUE(g.flash->activeSelf());
  eng::Time::setTimeScale(1.0f);
  g.world.RunFor(0.2, 0.02f);
  EXPECT_FALSE(g.flash->activeSelf());

  // The second shot falls at about 0.52 s, so its hide is still pending when the gun object goes
  // inactive. Disabling just the component would have let that hide run.
  g.world.RunFor(0.4, 0.02f);  // the next shot
  EXPECT_EQ(g.shots(), 2u);
  g.gunObject->SetActive(false);
  g.flash->SetActive(true);
  g.world.RunFor(0.5, 0.02f);
  EXPECT_TRUE(g.flash->activeSelf());
}

TEST(MoverTest, AGunWithoutAShotDoesNothing) {
  Gun g;
  // A missing shot stops the whole firing step, so the flash stays hidden as well.
  g.gun->shot = nullptr;
  g.world.RunFrames(10, 0.02f);
  EXPECT_EQ(g.shots(), 0u);
  EXPECT_FALSE(g.flash->activeSelf());
}

TEST(ShotMotionTest, Mover2FliesAlongItsXAndGoesFourSecondsAfterItsFirstFrame) {
  eng::World world;
  eng::GameObject& rocket = world.CreateObject("Rocket");
  rocket.transform().setRotation(eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // local X is world -Z
  rocket.AddComponent<Mover2>()->speed = 5.0f;
  // Tests false once the object is destroyed, so the removal can be checked without touching the
  // object.
  eng::Ref<eng::GameObject> handle = &rocket;
  world.RunFor(1.0, 0.02f);
  EXPECT_NEAR(rocket.transform().position().z, -5.0f, 0.15f);
  // The first frame ends at 0.02 s, which puts the removal at 4.02 s. This wait reaches 3.98 s and
  // the next one reaches 4.02 s.
  world.RunFor(2.98, 0.02f);
  EXPECT_TRUE(handle);
  world.RunFor(0.04, 0.02f);
  EXPECT_FALSE(handle);
}

TEST(ShotMotionTest, EnemymoverAndMover1FlyForwardAndStay) {
  eng::World world;
  eng::GameObject& bullet = world.CreateObject("Bullet");
  bullet.transform().setRotation(eng::Quaternion::Euler(0.0f, -90.0f, 0.0f));
  bullet.AddComponent<Enemymover>()->speed = 20.0f;
  eng::GameObject& ball = world.CreateObject("Ball");
  auto* body = ball.AddComponent<eng::Rigidbody>();
  body->setUseGravity(false);
  ball.AddComponent<Mover1>()->Speed = 8.0f;
  eng::Ref<eng::GameObject> b = &bullet, p = &ball;
  // In 10 s the bullet covers 20 * 10 = 200 units and the ball about 80. Both must still exist,
  // since neither mover removes its object.
  world.RunFor(10.0, 0.02f);
  EXPECT_TRUE(b);
  EXPECT_TRUE(p);
  EXPECT_NEAR(bullet.transform().position().x, -200.0f, 1.0f);
  EXPECT_NEAR(body->velocity().z, 8.0f, 1e-3f);
  EXPECT_GT(ball.transform().position().z, 70.0f);
}

TEST(ShotMotionTest, GunLookattargetAimsTheGunAndIgnoresAMissingTarget) {
  eng::World world;
  eng::GameObject& holder = world.CreateObject("Tower");
  eng::GameObject& gunObj = world.CreateObject("Gun", &holder.transform());
  eng::GameObject& target = world.CreateObject("Target");
  target.transform().setPosition({0.0f, 0.0f, -4.0f});
  // The component sits on the tower but turns the gun assigned to it, and the gun keeps its last
  // aim after the target is destroyed.
  auto* aim = holder.AddComponent<GunLookattarget>();
  aim->enemygun = &gunObj.transform();
  aim->target = &target.transform();
  world.RunFrame(0.02f);
  EXPECT_NEAR(gunObj.transform().forward().z, -1.0f, 1e-4f);
  eng::Destroy(&target);
  world.RunFrames(2, 0.02f);
  EXPECT_NEAR(gunObj.transform().forward().z, -1.0f, 1e-4f);
}

}  // namespace
