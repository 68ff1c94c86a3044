/*
 * Tests the launcher, its aim and the slow-motion shot on a craft facing enemies. The aim marks
 * the next shot for slow motion when the enemy it meets is weak enough, and firing a marked shot
 * starts a timeline of cameras and time scales. That timeline can be ended by the enemy's death,
 * by scenery, by the projectile's lifetime or by the launcher's own delayed restore, and the tests
 * follow these endings separately. Waits are in real seconds while most of the delays run in game
 * time, so the waits are stretched by the current time scale.
 */
#include <gtest/gtest.h>

#include "ShootingLevel.h"
#include "combat/BulletFire.h"
#include "combat/DestroyController.h"
#include "combat/EnemyController.h"
#include "combat/MoveTowards.h"
#include "combat/SlowMotionMissile.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

namespace {

using Kind = scenes::ShootingEnemyKind;

int Bullets() { return GameDialogs_qx08::noOfbullets; }
int Missiles() { return GameDialogs_qx08::noOfmissiles; }

// Two conditions gate a shot: the launcher must be re-armed and no earlier projectile may be in
// flight. At 1.5 s the first holds and the second does not, so both buttons leave the counters at
// 0 and 5.
TEST_F(ShootingLevel, OneProjectileFliesAtATimeAndAmmunitionGoesBelowZero) {
  AimAtSky();
  Frames(1);
  GameDialogs_qx08::noOfbullets = 1;
  ASSERT_TRUE(craft.fire->canAttack);
  Press("BulletButton");
  EXPECT_EQ(Bullets(), 0);
  ASSERT_NE(world.Find("Bullet(Clone)"), nullptr);
  Seconds(1.5);  // re-armed, but the bullet is still in flight
  EXPECT_TRUE(craft.fire->canAttack);
  Press("BulletButton");
  Press("MissileButton");
  EXPECT_EQ(Bullets(), 0);
  EXPECT_EQ(Missiles(), 5);
  Seconds(3.6);  // 5 s after the shot the bullet that met nothing is gone
  EXPECT_EQ(world.Find("Bullet(Clone)"), nullptr);
  EXPECT_TRUE(DestroyController::canPlayerAttack);
  Press("BulletButton");
  EXPECT_EQ(Bullets(), -1) << "nothing stops the launcher at zero";
}

// The missile count drops from 5 to 4 while the bullets stay at 20, so the missile key wins when
// both arrive together.
TEST_F(ShootingLevel, SpaceAndCInOneStepFireOnlyTheMissile) {
  AimAtSky();
  Frames(1);
  world.input().QueueKeyPress("Space");
  world.input().QueueKeyPress("C");
  Frames(1);
  EXPECT_EQ(Missiles(), 4);
  EXPECT_EQ(Bullets(), 20);
  EXPECT_TRUE(world.trace().Contains("log", "Shoot"));
}

TEST_F(ShootingLevel, TheAimMarksTheNextShotBySlowMotionThresholds) {
  struct Case {
    Kind kind;
    float health;
    bool slow;
  };
  // The limits are inclusive and differ by kind: a craft is marked at 0.2 of its health and a
  // gunman at 0.5. The values 0.21 and 0.51 lie just above them.
  const Case cases[] = {{Kind::Craft, 0.2f, true},
                        {Kind::Craft, 0.21f, false},
                        {Kind::Gunman, 0.5f, true},
                        {Kind::Gunman, 0.51f, false}};
  auto target = Target(20);
  auto gunman = Add(Kind::Gunman, "", {kCraftAt + eng::Vector3(0, -1, 10)});
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    const bool craftCase = c.kind == Kind::Craft;
    // The craft target stays active throughout, so switching the gunman on or off decides which of
    // the two the aim meets.
    gunman.body->SetActive(!craftCase);
    Frames(1);
    // Cleared before the frame so that a true value must come from this case's aim and not from
    // the previous one.
    SlowMotionMissile::slowMotionSet = false;
    (craftCase ? target : gunman).body->GetComponent<EnemyController>()->EnemyHealthBar->setFillAmount(c.health);
    Frames(1);
    EXPECT_EQ(bool(SlowMotionMissile::slowMotionSet), c.slow);
  }
  // Empty sky keeps the mark; scenery clears it.
  SlowMotionMissile::slowMotionSet = true;
  AimAtSky();
  Frames(2);
  EXPECT_TRUE(SlowMotionMissile::slowMotionSet);
  craft.aim->transform().setLocalRotation(eng::Quaternion::Euler(90, 0, 0));  // down at the water
  Frames(1);
  EXPECT_FALSE(SlowMotionMissile::slowMotionSet);
}

// What the timeline shows at one moment.
struct View {
  float scale;
  bool main, zoom, zoom2, ride, action, controls, slow;
};

struct SlowMotionShot : ShootingLevel {
  scenes::ShootingEnemy enemy;
  SlowMotionShot() { enemy = Target(20); }
  // Takes a snapshot without advancing time. The bullet may already be gone, so its camera is
  // looked up only when the bullet is found.
  View Now() {
    eng::GameObject* shot = world.Find("Bullet(Clone)");
    return {eng::Time::timeScale(),
            CameraOn(level.camera),
            CameraOn(craft.fire->zoomCamera.get()),
            Shown("ZoomCamera2"),
            shot && ChildCameraOn(shot, "BulletCamera"),
            ChildCameraOn(enemy.body, "ActionCamera"),
            hub().GameControls->activeSelf(),
            bool(BulletFire::slowMotionActive)};
  }
  // Three bullets bring the craft to 0.1; the aim then marks the next shot.
  void Wear() {
    Frames(1);
    for (int i = 0; i < 3; ++i) Shoot();
    Seconds(0.8);
    ASSERT_TRUE(SlowMotionMissile::slowMotionSet);
  }
};

// Uses non-fatal checks, so one failing moment reports every member that differs, with the
// moment's name attached.
void Expect(const View& v, const View& want, const char* moment) {
  SCOPED_TRACE(moment);
  EXPECT_FLOAT_EQ(v.scale, want.scale);
  EXPECT_EQ(v.main, want.main);
  EXPECT_EQ(v.zoom, want.zoom);
  EXPECT_EQ(v.zoom2, want.zoom2);
  EXPECT_EQ(v.ride, want.ride);
  EXPECT_EQ(v.action, want.action);
  EXPECT_EQ(v.controls, want.controls);
  EXPECT_EQ(v.slow, want.slow);
}

TEST_F(SlowMotionShot, AKillingShotRunsTheWholeTimeline) {
  Wear();
  Shoot();
  Expect(Now(), {0.007f, false, false, true, false, false, false, true}, "fired");
  EXPECT_FLOAT_EQ(hub().zoomScroll->value(), 0.0f);
  EXPECT_NE(world.Find("MuzzleFlash(Clone)"), nullptr) << "a slow-motion bullet shows the muzzle copy";
  // The first phase lasts 0.04 s of game time at scale 0.007, which is about 5.71 s of real time.
  // The two checks fall 0.1 s before and 0.1 s after that.
  Seconds(0.04 / 0.007 - 0.1);
  Expect(Now(), {0.007f, false, false, true, false, false, false, true}, "just before 0.04 s of game time");
  Seconds(0.2);
  Expect(Now(), {0.5f, false, false, false, true, false, false, true}, "riding the bullet");
  auto* health = enemy.body->GetComponent<EnemyController>();
  // The frame limit keeps a bullet that misses from looping forever; the assertion after the loop
  // then fails.
  for (int i = 0; i < 100 && !health->isDead; ++i) Frames(1);  // 14 units at 20 a second of real time
  ASSERT_TRUE(health->isDead);
  Expect(Now(), {0.5f, false, false, false, false, true, false, true}, "the enemy's action camera");
  EXPECT_EQ(world.Find("MuzzleFlash(Clone)"), nullptr) << "it lasted 0.1 s of game time";
  EXPECT_TRUE(enemy.body->transform().Find("Explosion")->gameObject().activeSelf());
  // At half speed 3.9 s of real time is 1.95 s of game time, just short of the enemy's 2 s.
  Seconds(3.9);
  Expect(Now(), {0.5f, false, false, false, false, true, false, true}, "before the enemy's 2 s");
  Seconds(0.2);
  Expect(Now(), {1.0f, true, false, false, false, false, true, true}, "the enemy's restore");
  // Time runs at full speed again since the enemy's restore, so this reaches about 2.9 s after the
  // hit and the next wait passes 3 s. Until then the slow-motion flag outlasts the restored view.
  Seconds(0.8);
  EXPECT_TRUE(BulletFire::slowMotionActive);
  Seconds(0.3);
  Expect(Now(), {1.0f, true, false, false, false, false, true, false}, "the launcher's restore, 3 s after the hit");
}

TEST_F(SlowMotionShot, ASlowMotionMissileShowsNoMuzzleCopy) {
  Wear();
  Shoot("MissileButton");
  EXPECT_TRUE(BulletFire::slowMotionActive);
  EXPECT_EQ(world.Find("MuzzleFlash(Clone)"), nullptr);
}

TEST_F(SlowMotionShot, MeetingSceneryRestoresAtOnceAndTheLaterRestoreShowsTheControls) {
  Wear();
  Shoot();
  // A wall rises between the craft and its target.
  eng::GameObject& wall = world.CreateObject("Wall");
  wall.transform().setPosition(kCraftAt + eng::Vector3(0, 0, 8));
  wall.AddComponent<eng::BoxCollider>()->setSize({4, 4, 0.5f});
  Seconds(0.04 / 0.007 + 0.2);
  Seconds(0.5);  // 5 units at half speed
  ASSERT_EQ(world.Find("Bullet(Clone)"), nullptr);
  // The zoom camera stays off: neither restore switches it back on.
  Expect(Now(), {1.0f, true, false, false, false, false, true, false}, "scenery met");
  // Hides the controls again, so that their return can come only from the later restore.
  hub().ClearUI();
  Seconds(3.1);
  EXPECT_TRUE(hub().GameControls->activeSelf()) << "the 3 s restore runs as well";
  EXPECT_FALSE(enemy.body->GetComponent<EnemyController>()->isDead);
}

TEST_F(SlowMotionShot, ASlowMotionShotThatMeetsNothingEndsTheSlowMotionAfterItsFiveSeconds) {
  Wear();
  // Empty sky keeps the mark, so the shot still counts as a slow-motion one although nothing is in
  // its way.
  enemy.body->SetActive(false);  // it leaves the line of fire
  Shoot();
  Seconds(0.04 / 0.007 + 0.2);
  ASSERT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
  // Together with the first phase this leaves the projectile a little under its 5 s of game time;
  // the further second adds enough to pass them.
  Seconds(9.5);  // 4.75 s of game time
  EXPECT_TRUE(BulletFire::slowMotionActive);
  Seconds(1.0);
  EXPECT_EQ(world.Find("Bullet(Clone)"), nullptr);
  Expect(Now(), {1.0f, true, false, false, false, false, true, false}, "after the projectile's 5 s");
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
  EXPECT_TRUE(DestroyController::canPlayerAttack);
}

TEST_F(SlowMotionShot, TheAimedEnemyStopsOnItsPathDuringASlowMotionShot) {
  auto walker = Add(Kind::Craft, "EnemyCraft2", {kCraftAt + eng::Vector3(0, 0, 12), kCraftAt + eng::Vector3(30, 0, 12)});
  Frames(1);
  // Set directly to a value under the craft's limit of 0.2, so that no earlier shots are needed.
  // The single frames in between keep the walker close to the start of its path and so in the aim.
  walker.body->GetComponent<EnemyController>()->EnemyHealthBar->setFillAmount(0.1f);
  Frames(1);
  ASSERT_TRUE(SlowMotionMissile::slowMotionSet);
  Shoot();
  Frames(1);
  EXPECT_FALSE(walker.body->GetComponent<MoveTowards>()->enabled());
}

}  // namespace

namespace {

// The gunman starts at 0.5, where he is just weak enough to be marked, and one bullet takes him to
// 0.2. With no death there is no enemy restore, so the view stays on his camera at half speed
// until the launcher's 3 s are over.
TEST_F(ShootingLevel, ASlowMotionHitThatDoesNotKillEndsOnTheLaunchersRestore) {
  auto gunman = Add(Kind::Gunman, "", {kCraftAt + eng::Vector3(0, -1, 12)});
  Frames(1);
  gunman.body->GetComponent<EnemyController>()->EnemyHealthBar->setFillAmount(0.5f);
  Frames(1);
  ASSERT_TRUE(SlowMotionMissile::slowMotionSet);
  Shoot();
  Seconds(0.04 / 0.007 + 0.1);
  for (int i = 0; i < 200 && world.Find("Bullet(Clone)"); ++i) Frames(1);
  ASSERT_NEAR(Health(gunman.body), 0.2f, 1e-5) << "a bullet does not kill him";
  EXPECT_TRUE(ChildCameraOn(gunman.body, "ActionCamera")) << "the projectile cut to his camera";
  // The launcher must hold this very camera, since its restore is what switches the camera off at
  // the end.
  EXPECT_EQ(craft.fire->tankActionCamera.get(), gunman.body->transform().Find("ActionCamera")->gameObject().GetComponent<eng::Camera>());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
  // 5.9 s at half speed is 2.95 s of game time, and the next 0.2 s brings it to 3.05 s, past the
  // launcher's 3 s.
  Seconds(5.9);  // 2.95 s of game time
  EXPECT_TRUE(BulletFire::slowMotionActive);
  Seconds(0.2);
  EXPECT_FALSE(BulletFire::slowMotionActive);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_TRUE(CameraOn(level.camera));
  EXPECT_TRUE(hub().GameControls->activeSelf());
  EXPECT_FALSE(ChildCameraOn(gunman.body, "ActionCamera")) << "the launcher switched off the camera it was handed";
}

}  // namespace
