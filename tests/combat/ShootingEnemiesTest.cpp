/*
 * Plays out fights between the player's craft and craft, gunman and helicopter enemies, and checks
 * movement, damage, death, rewards and mission failure. Tests place enemies with Add or Target,
 * fire through the real buttons with Shoot, and let physics frames carry shots to their hits. Time
 * scale, attack mode, the mission flag, saved cash and coins are shared state, so tests set the
 * values they depend on before reading them. Frames advance real time; at half speed a game second
 * takes two of them, which matters for the restore after a kill.
 */
#include <gtest/gtest.h>

#include "ShootingLevel.h"
#include "combat/EnemyConterShooting.h"
#include "combat/EnemyController.h"
#include "combat/HeliEnemyAI.h"
#include "combat/MoveTowards.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "missions/LookAtComponents.h"
#include "shell/AnimationScene.h"
#include "shell/GameController.h"
#include "shell/TimeController.h"

namespace {

using Kind = scenes::ShootingEnemyKind;

TEST_F(ShootingLevel, MoversEndTheirPathByTag) {
  // Off the line of fire; each walks 4 units at 5 a second.
  auto craftEnemy = Add(Kind::Craft, "EnemyCraft1", {{-20, 10, 40}, {-16, 10, 40}});
  auto gunman = Add(Kind::Gunman, "", {{20, 8, 30}, {16, 8, 30}}, 0.0f);
  eng::GameObject& plain = world.CreateObject("Drone");
  plain.transform().setPosition({0, 30, 40});
  auto* loop = plain.AddComponent<MoveTowards>();
  loop->MovingPoints = &world.CreateObject("DronePath").transform();
  for (const eng::Vector3 p : {eng::Vector3(0, 30, 40), eng::Vector3(4, 30, 40)})
    world.CreateObject("Point", loop->MovingPoints.get()).transform().setPosition(p);
  loop->isMove = true;
  // Both values are set wrong on purpose before the first frame, so that the checks below can pass
  // only if a mover's start puts them back.
  eng::Time::setTimeScale(0.3f);
  TimeController::isAttackMode = true;
  Frames(1);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f) << "a mover's start sets the time scale to 1";
  EXPECT_FALSE(TimeController::isAttackMode);
  EXPECT_FALSE(Shown("Gun"));
  // The walk takes 4 / 5 = 0.8 s, and the drone would be back at waypoint 0 after about 1.6 s. A
  // wait of 1.2 s falls between the two: the one-way movers have stopped and the drone is still on
  // its way back.
  Seconds(1.2);

  auto* craftMover = craftEnemy.body->GetComponent<MoveTowards>();
  EXPECT_FALSE(craftMover->isMove);
  EXPECT_LT(eng::Vector3::Distance(craftEnemy.body->transform().position(), {-16, 10, 40}), 0.5f);
  // The children are taken by index, so this check depends on the order in which the craft's
  // children were built.
  EXPECT_TRUE(craftEnemy.body->transform().GetChild(3).gameObject().activeSelf());
  EXPECT_TRUE(craftEnemy.body->transform().GetChild(4).gameObject().activeSelf());

  EXPECT_FALSE(gunman.body->GetComponent<MoveTowards>()->isMove);
  EXPECT_TRUE(gunman.body->GetComponent<eng::Animation>()->IsPlaying("shoot"));
  EXPECT_TRUE(gunman.body->GetComponent<Lookat>()->enabled());
  EXPECT_TRUE(gunman.gun->activeInHierarchy());

  EXPECT_TRUE(loop->isMove) << "any other mover starts its path again";
  EXPECT_EQ(loop->pointCount, 0);
  const float before = plain.transform().position().x;
  Frames(1);
  EXPECT_LT(plain.transform().position().x, before) << "back towards waypoint 0";
}

TEST_F(ShootingLevel, MoversStandStillUntilTheMissionHasStarted) {
  // The fixture has already set this flag to true, so it is cleared before the enemy is placed and
  // any frame runs.
  startmission_qx08::isMissionStarted = false;
  auto enemy = Add(Kind::Craft, "EnemyCraft1", {{-20, 10, 40}, {20, 10, 40}});
  Seconds(1);
  EXPECT_EQ(enemy.body->transform().position(), eng::Vector3(-20, 10, 40));
  startmission_qx08::isMissionStarted = true;
  Seconds(1);
  // One second at 5 units a second leads from x = -20 to -15. The path is 40 units long, so its
  // end cannot disturb the result.
  EXPECT_NEAR(enemy.body->transform().position().x, -15.0f, 0.2f);
}

// `shots` presses of `button` kill an enemy craft, with its death camera,
// the half-speed time, the rewards, and the restore 2 s of game time later.
void KillWith(ShootingLevel& fresh, const char* button, int shots) {
  {
    // A slow-motion shot would change the time scale that the checks below read.
    fresh.AimAtSky();
    auto enemy = fresh.Target();
    eng::PlayerPrefs::SetInt("Cash", 30);
    fresh.Frames(1);
    GameController::Coins = 5;
    // One shot fewer than needed must leave the enemy alive and still tagged as an opponent. This
    // shows that `shots` is the exact number and not just enough.
    for (int i = 0; i < shots - 1; ++i) fresh.Shoot(button);
    fresh.Seconds(0.5);
    EXPECT_GT(fresh.Health(enemy.body), 0.0f);
    EXPECT_EQ(enemy.body->tag(), "opponent");
    fresh.Shoot(button);
    fresh.Seconds(0.12);  // 10 units at 40 a second: the hit
    auto* health = enemy.body->GetComponent<EnemyController>();
    // A failed ASSERT returns from this helper only, which is why it returns void, and skips the
    // checks that need a dead enemy.
    ASSERT_TRUE(health->isDead);
    EXPECT_EQ(enemy.body->tag(), "Untagged");
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
    EXPECT_FALSE(fresh.CameraOn(fresh.level.camera));
    EXPECT_TRUE(fresh.ChildCameraOn(enemy.body, "ActionCamera"));
    EXPECT_FALSE(fresh.hub().GameControls->activeSelf());
    EXPECT_TRUE(enemy.body->transform().Find("Explosion")->gameObject().activeSelf());
    EXPECT_TRUE(enemy.body->transform().Find("Fire")->gameObject().activeSelf());
    EXPECT_FALSE(enemy.body->transform().Find("HealthBar")->gameObject().activeSelf());
    EXPECT_FALSE(enemy.body->GetComponent<MoveTowards>()->enabled());
    // The kill pays 100 into both purses: saved cash goes from 30 to 130 and the coins from 5 to
    // 105.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Cash"), 130);
    EXPECT_EQ(int(GameController::Coins), 105);

    fresh.Seconds(3.6);  // 1.8 s of game time at half speed
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
    // Another 0.5 s adds 0.25 s of game time, 2.05 s in all with the 1.8 s before, which is just
    // past the restore.
    fresh.Seconds(0.5);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(fresh.CameraOn(fresh.level.camera));
    EXPECT_FALSE(fresh.ChildCameraOn(enemy.body, "ActionCamera"));
    EXPECT_TRUE(fresh.hub().GameControls->activeSelf());

    // A dead enemy takes no more hits and pays nothing more.
    fresh.Shoot(button);
    fresh.Seconds(1);
    // The bar was hidden by the death, but Health reaches it through its parent's transform, which
    // also finds inactive children.
    EXPECT_FLOAT_EQ(fresh.Health(enemy.body), 0.0f);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Cash"), 130);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  }
}

TEST_F(ShootingLevel, FourBulletsKillWithTheDeathCameraAndRewards) { KillWith(*this, "BulletButton", 4); }
TEST_F(ShootingLevel, TwoMissilesKillWithTheDeathCameraAndRewards) { KillWith(*this, "MissileButton", 2); }

TEST_F(ShootingLevel, AGunmanDiesOnHisFeetWithHisEffectAndHisGunGoesQuiet) {
  AimAtSky();
  // A path of a single point leaves him nothing to walk, so he stands one unit below the craft's
  // height and ten in front of it.
  auto gunman = Add(Kind::Gunman, "", {kCraftAt + eng::Vector3(0, -1, 10)}, 30.0f, 1.0f);
  Frames(1);
  // The tilt gives the death something to straighten: the pitch must end at 0 while the heading of
  // 180 degrees stays.
  gunman.body->transform().setRotation(eng::Quaternion::Euler(20, 180, 0));
  Shoot("MissileButton");
  Shoot("MissileButton");
  Seconds(0.3);
  ASSERT_TRUE(gunman.body->GetComponent<EnemyController>()->isDead);
  EXPECT_TRUE(world.trace().Contains("log", "Gamgester is dead"));
  EXPECT_TRUE(gunman.body->GetComponent<eng::Animation>()->IsPlaying("death"));
  EXPECT_FALSE(gunman.body->GetComponent<Lookat>()->enabled());
  EXPECT_NEAR(gunman.body->transform().eulerAngles().x, 0.0f, 1e-3);
  EXPECT_NEAR(gunman.body->transform().eulerAngles().y, 180.0f, 1e-3);
  EXPECT_NE(world.Find("GunmanHitEffect(Clone)"), nullptr);
  Seconds(1);  // a shot already on its way may still land
  const float health = craft.hurdles->health;
  // At one shot a second, a living gunman would have fired several times in these 6 s, so an
  // unchanged health means that his gun is silent.
  Seconds(6);
  EXPECT_EQ(craft.hurdles->health, health) << "a dead gunman's gun stops firing";
  EXPECT_EQ(world.Find("GunmanHitEffect(Clone)"), nullptr) << "the effect lasts 1 s";
}

TEST_F(ShootingLevel, EnemyShotsHurtTheCraftWhichIsDestroyedOnceAndFailsOnce) {
  // A gunman who takes his stance at once, 20 ahead and to the side, firing every second.
  Add(Kind::Gunman, "", {{8, 9, 20}}, 30.0f, 1.0f);
  craft.hurdles->health = 12;
  Seconds(1.5);
  // A hit takes 5, so 12 becomes 7, then 2, then -3. The bar shows health / 100. The checks come
  // at 1.5, 2.5 and 3.5 s, half a second away from the full seconds, so a small shift in the
  // flight time does not change the count.
  EXPECT_FLOAT_EQ(craft.hurdles->health, 7.0f);
  EXPECT_FLOAT_EQ(craft.hurdles->healthBar->fillAmount(), 0.07f);
  Seconds(1);
  EXPECT_FLOAT_EQ(craft.hurdles->health, 2.0f);
  // Taken before the fatal hit, so that the check at the end can demand exactly one more
  // interstitial.
  const size_t interstitials = world.ads().CallsOf("showInterstitial").size();
  Seconds(1);
  ASSERT_TRUE(craft.hurdles->destroyed());
  // Health is not clamped at zero. Staying at -3 later on also shows that no further hit was
  // counted.
  EXPECT_FLOAT_EQ(craft.hurdles->health, -3.0f);
  EXPECT_TRUE(craft.craft->transform().Find("Fire")->gameObject().activeSelf());
  EXPECT_TRUE(craft.craft->transform().Find("Explosion")->gameObject().activeSelf());
  EXPECT_TRUE(craft.craft->GetComponent<eng::Rigidbody>()->useGravity());
  EXPECT_FALSE(hub().GameControls->activeSelf());
  // The controls vanish with the craft, but the failed panel comes later: still hidden here, shown
  // after another 2.1 s.
  EXPECT_FALSE(hub().failed->activeSelf());
  Seconds(2.1);
  EXPECT_TRUE(hub().failed->activeSelf());
  // Later shots, and the fall into the water, change nothing.
  Seconds(10);
  EXPECT_FLOAT_EQ(craft.hurdles->health, -3.0f);
  EXPECT_EQ(world.ads().CallsOf("showInterstitial").size(), interstitials + 1);
  EXPECT_LT(craft.craft->transform().position().y, 2.0f) << "the wreck fell to the water";
}

TEST_F(ShootingLevel, TheWaterFailsTheMissionAtOnce) {
  Frames(1);
  craft.craft->GetComponent<eng::Rigidbody>()->setUseGravity(true);
  // At ordinary gravity a fall of 10 units takes about 1.4 s, so 2 s are enough to reach the
  // water.
  Seconds(2);
  EXPECT_TRUE(hub().failed->activeSelf());
  // The water fails the mission by a path of its own, without marking the craft as shot down.
  EXPECT_FALSE(craft.hurdles->destroyed());
}

TEST_F(ShootingLevel, TheLiftCollectsADolarPickup) {
  scenes::PlaceDolar(world, kCraftAt + eng::Vector3(0, 3, 0));
  eng::PlayerPrefs::SetInt("Dolar", 10);
  Frames(1);
  Press("LiftButton");
  Frames(3);
  EXPECT_FALSE(Shown("Dolar"));
  // The pickup is worth 50. The saved total grows from 10 to 60, while the static counter holds
  // just the 50 collected here.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Dolar"), 60);
  EXPECT_EQ(int(GameController::Dolar), 50);
  EXPECT_GT(craft.craft->transform().position().y, 12.5f);
}

TEST_F(ShootingLevel, RefillsChargeCashAndSetTheirRowsHealth) {
  struct Case {
    const char* button;
    int cash, cashAfter;
    float health;
  };
  // The prices follow from the cash columns: 70, 100, 150 and 200 for 25, 50, 75 and 100 health.
  // The last two rows are one short, 69 and 199, so neither cash nor health may move.
  const Case cases[] = {{"_25Health", 70, 0, 25},     {"_50Health", 150, 50, 50},   {"_75Health", 150, 0, 75},
                        {"_1Health", 250, 50, 100},   {"_25Health", 69, 69, 60},    {"_1Health", 199, 199, 60}};
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A refill sets the health and does not add to it: starting from 60, the 25 refill lowers it
    // to 25.
    craft.hurdles->health = 60;  // more than a 25 refill gives
    craft.hurdles->healthBar->setFillAmount(0.6f);
    eng::PlayerPrefs::SetInt("Cash", c.cash);
    Press("HealthButton");
    // Time is stopped after the panel opens. A purchase must set the scale back to 1, while a
    // refused one leaves both the stopped time and the open panel.
    eng::Time::setTimeScale(0.0f);
    ASSERT_TRUE(hub().DiagetHealth->activeSelf());
    Press(c.button);
    const bool bought = c.cash != c.cashAfter;
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Cash"), c.cashAfter);
    EXPECT_FLOAT_EQ(craft.hurdles->health, c.health);
    EXPECT_FLOAT_EQ(craft.hurdles->healthBar->fillAmount(), c.health / 100.0f);
    EXPECT_EQ(hub().DiagetHealth->activeSelf(), !bought);
    EXPECT_EQ(eng::Time::timeScale(), bought ? 1.0f : 0.0f);
    // A refused purchase leaves the panel open, so the hub and the time scale are put back before
    // the next row.
    hub().GameResume();
    eng::Time::setTimeScale(1.0f);
  }
}

TEST_F(ShootingLevel, AHelicopterEngagesWithinRangeAndOnceHitStaysOnTheAttack) {
  auto heli = Add(Kind::Heli, "EnemyHeli1", {{40, 12, 10}, {-40, 12, 10}}, 40.0f, 100.0f);
  auto* mover = heli.body->GetComponent<MoveTowards>();
  Frames(2);
  EXPECT_TRUE(mover->isMove);
  EXPECT_FALSE(heli.gun->activeSelf());
  EXPECT_FALSE(heli.gun->GetComponent<EnemyConterShooting>()->enabled());
  Seconds(6);  // 4 a second: within 20 of the craft after about 5 s
  EXPECT_FALSE(mover->isMove);
  EXPECT_TRUE(heli.gun->activeSelf());
  EXPECT_TRUE(heli.gun->GetComponent<EnemyConterShooting>()->enabled());
  EXPECT_LT(craft.hurdles->health, 100.0f) << "its gun fired";
  const eng::Vector3 to = (kCraftAt - heli.body->transform().position()).normalized();
  // A dot product above 0.95 means a heading within about 18 degrees of the direction to the
  // craft.
  EXPECT_GT(eng::Vector3::Dot(heli.body->transform().forward(), to), 0.95f) << "it faces the craft";

  // Far from the player again, a helicopter that has been hit stays put.
  heli.body->transform().setPosition({40, 12, 60});
  // Lowering the bar stands in for a hit. No frame runs between the move and this line, so the
  // helicopter is never seen far away with a full bar, which could send it back to its path. It is
  // now about 72 units from the craft.
  heli.body->GetComponent<EnemyController>()->EnemyHealthBar->setFillAmount(0.9f);
  Seconds(1);
  EXPECT_FALSE(mover->isMove);
  EXPECT_EQ(heli.body->transform().position(), eng::Vector3(40, 12, 60));
  EXPECT_TRUE(heli.gun->activeSelf());
}

}  // namespace

namespace {

TEST_F(ShootingLevel, TwoKillsApartEachSwitchOffOnlyTheirOwnActionCamera) {
  AimAtSky();
  auto left = Add(Kind::Craft, "EnemyCraft1", {kCraftAt + eng::Vector3(-4, 0, 14)});
  auto right = Add(Kind::Craft, "EnemyCraft2", {kCraftAt + eng::Vector3(4, 0, 14)});
  Frames(1);
  // Two missiles kill an enemy with a full bar, so at half a bar one missile each is enough.
  for (auto* e : {left.body, right.body}) e->GetComponent<EnemyController>()->EnemyHealthBar->setFillAmount(0.5f);
  // Frames until `enemy` dies; the game time of its death.
  auto killed = [&](eng::GameObject* enemy) {
    // The limit of 200 frames turns a missed shot into a failed expectation instead of an endless
    // loop.
    for (int i = 0; i < 200 && !enemy->GetComponent<EnemyController>()->isDead; ++i) Frames(1);
    EXPECT_TRUE(enemy->GetComponent<EnemyController>()->isDead) << enemy->name();
    return eng::Time::time();
  };
  // The enemies stand 4 units to the side and 14 ahead, about 16 degrees off the axis, so the
  // craft turns 18 degrees to either side to bring them into its line of fire.
  craft.craft->transform().setRotation(eng::Quaternion::Euler(0, -18, 0));
  Shoot("MissileButton");
  const double first = killed(left.body);
  // The controls are hidden now; the Space key still fires.
  craft.craft->transform().setRotation(eng::Quaternion::Euler(0, 18, 0));
  for (int i = 0; i < 200 && !(craft.fire->canAttack && DestroyController::canPlayerAttack); ++i) Frames(1);
  world.input().QueueKeyPress("Space");
  const double second = killed(right.body);
  // The second kill has to come before the first one's restore at 2 s, or the two death cameras
  // would not overlap and the checks below would test nothing.
  ASSERT_LT(second - first, 2.0);
  // Waits on game time, because the restore does and the time scale changes on the way. The extra
  // 0.05 s takes the check just past the restore.
  for (int i = 0; i < 500 && eng::Time::time() < first + 2.05; ++i) Frames(1);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f) << "the first restore";
  EXPECT_TRUE(CameraOn(level.camera));
  EXPECT_TRUE(hub().GameControls->activeSelf());
  EXPECT_FALSE(ChildCameraOn(left.body, "ActionCamera"));
  EXPECT_TRUE(ChildCameraOn(right.body, "ActionCamera")) << "still on, over the main camera";
  for (int i = 0; i < 500 && eng::Time::time() < second + 2.05; ++i) Frames(1);
  EXPECT_FALSE(ChildCameraOn(right.body, "ActionCamera"));
}

TEST_F(ShootingLevel, APathlessCutSceneCarNeverPlaysTheCutSceneAndAPathlessGunmanTakesHisStance) {
  eng::GameObject& cam = world.CreateObject("MainCamera");
  auto* cutScene = cam.AddComponent<AnimationScene>();
  cutScene->LoadingScreen = &world.CreateObject("LoadingScreen");
  cutScene->LoadingScreen->SetActive(false);
  cutScene->CarReachPoint = &world.CreateObject("CarReachPoint");
  // The car stands 100 units from the point it should reach. Although its mover is switched on, it
  // has no waypoints, so it does not get there and the loading screen stays hidden.
  cutScene->CarReachPoint->transform().setPosition({100, 0, 0});
  eng::GameObject& car = world.CreateObject("CutSceneCar");
  car.setTag("AnimatedCar");
  car.AddComponent<MoveTowards>()->isMove = true;
  cutScene->Car = &car;
  auto gunman = Add(Kind::Gunman, "", {});
  Seconds(1);
  EXPECT_FALSE(cutScene->LoadingScreen->activeSelf());
  EXPECT_TRUE(gunman.gun->activeInHierarchy());
  EXPECT_TRUE(gunman.body->GetComponent<eng::Animation>()->IsPlaying("shoot"));
}

}  // namespace

namespace {

TEST_F(ShootingLevel, AGunFiresOnlyWithinItsRange) {
  struct Case {
    float range;
    bool fires;
  };
  // The distance comes from the offset (8, -1, 20): the root of 64 + 1 + 400 is about 21.6. The
  // two ranges lie on either side of it.
  for (const Case c : {Case{20.0f, false}, Case{25.0f, true}}) {  // the gun is 21.6 from the craft
    SCOPED_TRACE(c.range);
    craft.hurdles->health = 100;
    auto gunman = Add(Kind::Gunman, "", {{8, 9, 20}}, c.range, 1.0f);
    Seconds(1.5);
    EXPECT_EQ(craft.hurdles->health < 100, c.fires);
    // Switching the gunman off and waiting lets shots already in the air finish before the next
    // round resets the health.
    gunman.body->SetActive(false);
    Seconds(1.5);
  }
}

}  // namespace
