/*
 * Tests small weapon, effect and radar components one at a time in an otherwise empty world.
 * WeaponLevel supplies inactive templates to copy from, simple box bodies, and a count of live
 * objects by tag, which is how tests see that something was fired or destroyed. Contact tests
 * create a body at a distance, run frames, and only then move it into place, so that the touch is
 * a new one. Input is queued ahead as touches, keys or axes, and results are read after a fixed
 * number of 0.02 s frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "combat/CarBlasts.h"
#include "combat/CountedLaunchers.h"
#include "combat/ProjectileEffects.h"
#include "combat/RadarSystem.h"
#include "combat/SmallWeapons.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "missions/CharterScript.h"

namespace {

constexpr float kStep = 0.02f;

struct WeaponLevel : ::testing::Test {
  eng::World world;
  eng::GameObject* holder = nullptr;

  WeaponLevel() {
    holder = &world.CreateObject("Templates");
    // Objects under an inactive parent are inactive too, so the templates neither run nor turn up
    // in Count. Copies that a weapon launches are active and do.
    holder->SetActive(false);
  }
  eng::GameObject& Template(const std::string& name, const std::string& tag = "Untagged") {
    eng::GameObject& o = world.CreateObject(name, &holder->transform());
    o.setTag(tag);
    return o;
  }
  // A body of `name` with a box, kinematic unless said otherwise.
  eng::GameObject& Body(const std::string& name, const eng::Vector3& at, const std::string& tag = "Untagged",
                        bool kinematic = true) {
    eng::GameObject& o = world.CreateObject(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    auto* rb = o.AddComponent<eng::Rigidbody>();
    rb->setIsKinematic(kinematic);
    // Without gravity a body stays where a test puts it, even when it is not kinematic.
    rb->setUseGravity(false);
    o.AddComponent<eng::BoxCollider>();
    return o;
  }
  size_t Count(const std::string& tag) { return eng::GameObject::FindGameObjectsWithTag(tag).size(); }
  void Frames(int n) { world.RunFrames(n, kStep); }
  // Rounds to whole frames, so 1.02 s is 51 frames.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }
};

TEST_F(WeaponLevel, TurretRocketsCycleThroughSixteenSpawnPointsOrFewerAndAnEmptyListFiresNothing) {
  // Spawn points in the list, and the point the cycle wraps at (0: no shots).
  const int cases[][2] = {{20, 16}, {16, 16}, {3, 3}, {0, 0}};
  eng::GameObject& rocket = Template("Rocket", "Rocket");
  // Gravity would change a rocket's height, and the height is what tells its spawn point below.
  rocket.AddComponent<eng::Rigidbody>()->setUseGravity(false);
  for (auto [points, cycle] : cases) {
    SCOPED_TRACE(points);
    eng::GameObject& turret = world.CreateObject("Turret" + std::to_string(points));
    auto* t = turret.AddComponent<TurretController>();
    t->rocket = rocket.GetComponent<eng::Rigidbody>();
    for (int i = 0; i < points; ++i) {
      eng::GameObject& p = world.CreateObject("Spawn" + std::to_string(i), &turret.transform());
      // Each point's height is its own index, so a rocket found at height 7 came from point 7.
      p.transform().setLocalPosition({0.0f, static_cast<float>(i), 0.0f});
      t->rocketSpawn.emplace_back(&p.transform());
    }
    // The finger stays down for 900 frames. The 17 waits of 51 frames and the 30 frames after them
    // need 897, so the touch outlasts the firing. It has to open with Began, which the next
    // statement sets on the first frame.
    std::vector<std::vector<eng::Touch>> held(900, {eng::Touch{0, {50.0f, 50.0f}, {}, eng::TouchPhase::Stationary}});
    held.front().front().phase = eng::TouchPhase::Began;
    world.input().QueueTouchFrames(held);
    std::vector<int> fired;
    // Seventeen shots are one more than the longest cycle, so the return to point 0 is seen even
    // with sixteen points.
    for (int shot = 0; shot < 17; ++shot) {
      const size_t before = Count("Rocket");
      Seconds(1.02);
      // A wait that brings no new rocket adds no entry, so the turret without points must end with
      // an empty list.
      if (Count("Rocket") == before) continue;
      std::vector<eng::GameObject*> all = eng::GameObject::FindGameObjectsWithTag("Rocket");
      // The last object found is taken as the newest rocket, and rounding turns its height back
      // into an index.
      fired.push_back(static_cast<int>(std::lround(all.back()->transform().position().y)));
    }
    Frames(30);
    std::vector<int> expected;
    // With 3 points this gives 0, 1, 2, 0 and so on. The test for cycle > 0 comes first because a
    // remainder by zero is undefined.
    for (int shot = 0; cycle > 0 && shot < 17; ++shot) expected.push_back(shot % cycle);
    EXPECT_EQ(fired, expected);
    // Leftover rockets would join the next round's count, and the old turret could go on firing,
    // so both are cleared away.
    for (eng::GameObject* r : eng::GameObject::FindGameObjectsWithTag("Rocket")) eng::Destroy(r);
    turret.SetActive(false);
    Frames(1);
  }
}

TEST_F(WeaponLevel, CountedLaunchersFireWhileTheirSupplyLastsAndOnlyFireTryAnswersSpace) {
  eng::GameObject& shot = Template("Shot", "Shot");
  eng::GameObject& pad = world.CreateObject("Launchers");
  auto* audio = pad.AddComponent<eng::AudioSource>();
  audio->clip = {"launch", 0.5f};
  auto* text = world.CreateObject("Count").AddComponent<eng::Text>();
  auto* rockets = pad.AddComponent<FireTry>();
  // Both launchers share the template, the sound and the text, so the shot and sound counts below
  // add up over the two of them.
  rockets->bulletPrefab = &shot;
  rockets->FireAudio = audio;
  rockets->RocketNoText = text;
  rockets->rocketNo = 2;
  auto* big = pad.AddComponent<BigMussileFire>();
  big->BigMissilePrefab = &shot;
  big->FireAudio = audio;
  big->BulletNoText = text;
  Frames(1);
  for (int press = 0; press < 3; ++press) big->Fire();
  EXPECT_EQ(Count("Shot"), 2u);
  // The third press fires nothing but still lowers the number to -1, while the text stays at 0. A
  // supply below zero is therefore a normal state after an empty press.
  EXPECT_EQ(big->BigMisleno, -1);
  EXPECT_EQ(text->text, "0");
  EXPECT_TRUE(eng::Log::Contains("BulletNo Finished"));

  world.input().QueueKeyPress("Space");
  Frames(2);
  EXPECT_EQ(Count("Shot"), 3u) << "Space fires FireTry only";
  EXPECT_EQ(rockets->rocketNo, 1);
  EXPECT_EQ(text->text, "1");
  rockets->Fire();
  rockets->Fire();
  EXPECT_EQ(Count("Shot"), 4u);
  EXPECT_EQ(rockets->rocketNo, -1);
  EXPECT_TRUE(eng::Log::Contains("Rocket Finished"));
  // One sound for each shot that left, two from each launcher; the two presses without supply are
  // silent.
  EXPECT_EQ(audio->plays().size(), 4u);
}

TEST_F(WeaponLevel, TheShipMovesByItsAxesInsideItsBoundsAtHeightZeroAndRolls) {
  eng::GameObject& ship = Body("Ship", {0, 0, 0}, "Player", false);
  auto* c = ship.AddComponent<PlayerController>();
  c->Speed = 10.0f;
  c->tilt = 4.0f;
  c->Xmin = -5.0f;
  c->Xmax = 5.0f;
  c->Zmin = -2.0f;
  c->Zmax = 8.0f;
  world.input().SetAxis("Horizontal", 1.0f);
  world.input().SetAxis("Vertical", 0.5f);
  // At full axis the ship covers 10 units a second in x and 5 in z, so it meets the bounds of 5
  // and 8 after about 0.5 s and 1.6 s. The 2 s of the test are enough for both.
  Seconds(0.5);
  // A strong upward push in mid-flight; unless the height is forced back to zero, the ship would
  // be far above the field by the end.
  ship.GetComponent<eng::Rigidbody>()->AddForce({0, 500, 0}, eng::ForceMode::VelocityChange);
  Seconds(1.5);
  const eng::Vector3 p = ship.transform().position();
  EXPECT_NEAR(p.x, 5.0f, 0.3f);
  EXPECT_NEAR(p.z, 8.0f, 0.3f);
  EXPECT_NEAR(p.y, 0.0f, 0.25f);
  // The roll is the x speed times the tilt, 10 x 4 = 40 degrees, in the negative direction. Euler
  // angles are read from 0 to 360, so -40 appears as 320.
  EXPECT_NEAR(ship.transform().rotation().eulerAngles().z, 360.0f - 40.0f, 0.5f);
}

TEST_F(WeaponLevel, ContactEffectsTable) {
  eng::GameObject& blast = Template("Blast", "Blast");
  eng::GameObject& blood = Template("Blood", "Blood");
  // DestroyByContact ignores a "Boundary", and blows up with anything else.
  eng::GameObject& mine = world.CreateObject("Mine");
  mine.transform().setPosition({0, 0, 0});
  mine.AddComponent<eng::SphereCollider>()->setIsTrigger(true);
  auto* boom = mine.AddComponent<DestroyByContact>();
  // Both fields hold the same template, so the count tells how many explosions appear: two for a
  // player, one for each field.
  boom->Explosions = &blast;
  boom->PlayerExplosions = &blast;
  eng::GameObject& wall = Body("Wall", {0, 0, 20}, "Boundary");
  Frames(2);
  // The wall is moved onto the mine after two quiet frames, so a real contact takes place and is
  // ignored, not merely absent. It stays there while the ship comes in.
  wall.transform().setPosition({0, 0, 0});
  Frames(2);
  EXPECT_NE(world.Find("Mine"), nullptr);
  EXPECT_EQ(Count("Blast"), 0u);
  eng::GameObject& ship = Body("Ship", {0, 0, 20}, "Player");
  Frames(2);
  ship.transform().setPosition({0, 0, 0});
  Frames(2);
  EXPECT_EQ(world.Find("Mine"), nullptr);
  EXPECT_EQ(world.Find("Ship"), nullptr);
  EXPECT_EQ(Count("Blast"), 2u);

  // A shot bleeds the robot at the contact and goes; the blood 1 s later.
  eng::GameObject& robot = Body("char_shadow", {10, 0, 0}, "Player", false);
  eng::GameObject& bullet = Body("EnemyBullet", {10, 0, 5}, "bolt");
  bullet.AddComponent<BulletDestroy>()->blood = &blood;
  Frames(1);
  bullet.transform().setPosition({10, 0, 0.5f});
  Frames(2);
  EXPECT_EQ(world.Find("EnemyBullet"), nullptr);
  EXPECT_EQ(Count("Blood"), 1u);
  // Just over the one second that the blood lasts, counted from the contact.
  Seconds(1.05);
  EXPECT_EQ(Count("Blood"), 0u);
  EXPECT_TRUE(eng::Log::Contains("player tag=Player"));
  (void)robot;
}

TEST_F(WeaponLevel, BoomBlowsUpOnlyTheNamedCarsAndShowsMissionFailedTwoSecondsLater) {
  eng::GameObject& failed = world.CreateObject("MissionFailed");
  failed.SetActive(false);
  eng::GameObject& fire = world.CreateObject("Explosion");
  fire.SetActive(false);
  eng::GameObject& cliff = Body("Cliff", {0, 0, 0});
  cliff.AddComponent<eng::AudioSource>();
  auto* b = cliff.AddComponent<Boom>();
  b->Explosion = &fire;
  b->MissionFailed = &failed;
  b->ExplosionClip = {"boom", 1.0f};
  eng::GameObject& van = Body("Van", {0, 0, 10}, "Untagged", false);
  Frames(2);
  // A body with another name really touches the cliff first, so the quiet explosion is due to the
  // name and not to a missed contact.
  van.transform().setPosition({0, 0, 0.5f});
  Frames(2);
  EXPECT_FALSE(fire.activeSelf());
  eng::GameObject& car = Body("Car White", {5, 0, 10}, "Untagged", false);
  // The van is taken away before the car arrives, so what follows can come only from the car.
  van.transform().setPosition({0, 0, 50});
  Frames(2);
  car.transform().setPosition({0.5f, 0, 0.5f});
  Frames(2);
  EXPECT_TRUE(fire.activeSelf());
  EXPECT_EQ(world.Find("Car White"), nullptr);
  // A single play covers both contacts: the van made no sound and the car made one.
  EXPECT_EQ(cliff.GetComponent<eng::AudioSource>()->plays().size(), 1u);
  // With the two frames above, the checks fall at about 1.94 s and 2.09 s after the contact, on
  // either side of the 2 s delay.
  Seconds(1.9);
  EXPECT_FALSE(failed.activeSelf());
  Seconds(0.15);
  EXPECT_TRUE(failed.activeSelf());
}

TEST_F(WeaponLevel, ACardestroyCarStopsOnItsPathWhenTheRobotOrAHitCarMeetsIt) {
  for (const char* tag : {"hit_car1", "Player", "bolt"}) {
    SCOPED_TRACE(tag);
    eng::GameObject& car = Body("PathCar", {0, 0, 0}, "Untagged", false);
    auto* path = car.AddComponent<CharterScript>();
    car.AddComponent<Cardestroy>();
    eng::GameObject& other = Body("Other", {0, 0, 10}, tag);
    Frames(2);
    other.transform().setPosition({0, 0, 0.5f});
    Frames(2);
    // The path goes on only for the bolt; the other two tags must stop it.
    EXPECT_EQ(path->enabled(), std::string(tag) == "bolt");
    // The next round uses the same names and places, so both bodies are destroyed and a frame is
    // run before it begins.
    eng::Destroy(&car);
    eng::Destroy(&other);
    Frames(1);
  }
}

TEST_F(WeaponLevel, TimedEffectsGoWhenTheirTimeIsUp) {
  eng::GameObject& smoke = world.CreateObject("Smoke");
  smoke.AddComponent<DestroyByTime>()->LifeTime = 1.5f;
  eng::GameObject& shell = world.CreateObject("Shell");
  shell.AddComponent<Bullet>();
  // The smoke lives for 1.5 s, so it is looked for at 1.45 s and again at 1.55 s.
  Seconds(1.45);
  EXPECT_NE(world.Find("Smoke"), nullptr);
  // The shell flies at 0.8 units a second, about 1.16 units by now. The tolerance of 0.03 is a
  // little under two frames of flight.
  EXPECT_NEAR(shell.transform().position().z, 0.8f * 1.45f, 0.03f);
  Seconds(0.1);
  EXPECT_EQ(world.Find("Smoke"), nullptr);
  Seconds(0.5);
  EXPECT_EQ(world.Find("Shell"), nullptr);
}

TEST_F(WeaponLevel, TheRadarDrawsNearbyTaggedObjectsThenItsBackgroundAndCompass) {
  world.platform().settings.screenWidth = 1600;
  world.platform().settings.screenHeight = 960;
  eng::GameObject& player = world.CreateObject("Ship");
  auto* radar = player.AddComponent<RadarSystem>();
  radar->Size = 100.0f;
  radar->Distance = 20.0f;
  // One texture serves two tags: the rock, whose tag is second in the list, is drawn with the same
  // blip.
  radar->Navtexture = {{"blip", 8, 8}};
  radar->EnemyTag = {"Enemy", "Rock"};
  radar->NavBG = {"radarbg", 64, 64};
  radar->NavCompass = {"compass", 32, 32};
  radar->PositionOffset = {10.0f, 10.0f};
  radar->PositionAlignment = Alignment::RightTop;
  radar->ColorMult = {0.5f, 1.0f, 0.5f, 1.0f};
  for (auto [name, tag, x, z] : {std::tuple{"E1", "Enemy", 30.0f, 0.0f}, std::tuple{"E2", "Enemy", 0.0f, 90.0f},
                                 std::tuple{"R1", "Rock", -15.0f, -15.0f}}) {
    eng::GameObject& o = world.CreateObject(name);
    o.setTag(tag);
    o.transform().setPosition({x, 0.0f, z});
  }
  Frames(1);
  // Size 100 x 960 / 480 = 200 at x = 1600 - 200 - 20, y = 20; centre (1480, 120).
  std::vector<eng::GuiDrawCall> calls(eng::GUI::calls().begin(), eng::GUI::calls().end());
  // Two blips, the background and the compass. E2 at 90 units is too far away and adds no call.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].text, "blip");
  // Three world units make one pixel here, so E1 at x = 30 lies 10 to the right of the centre. The
  // 4 is half the blip's width of 8, because a rectangle is given by its corner.
  EXPECT_FLOAT_EQ(calls[0].rect.x, 1480.0f + 10.0f - 4.0f);
  EXPECT_FLOAT_EQ(calls[0].rect.y, 120.0f - 4.0f);
  EXPECT_EQ(calls[1].text, "blip");
  EXPECT_FLOAT_EQ(calls[1].rect.x, 1480.0f - 5.0f - 4.0f);
  // Screen y grows downwards, so an object behind the ship, at z = -15, is drawn 5 pixels below
  // the centre.
  EXPECT_FLOAT_EQ(calls[1].rect.y, 120.0f + 5.0f - 4.0f);
  EXPECT_EQ(calls[2].text, "radarbg");
  EXPECT_FLOAT_EQ(calls[2].rect.x, 1380.0f);
  EXPECT_FLOAT_EQ(calls[2].rect.width, 200.0f);
  EXPECT_EQ(calls[3].text, "compass");
  // Blips are drawn at half alpha although ColorMult has an alpha of 1; the red of 0.5 is the one
  // from ColorMult.
  EXPECT_FLOAT_EQ(calls[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(calls[0].color.r, 0.5f);
  radar->Show = false;
  Frames(1);
  EXPECT_TRUE(eng::GUI::calls().empty());
}

}  // namespace

namespace {

TEST_F(WeaponLevel, RayCasthitFiresEveryFireRateAndTheGunFlashesOnlyForItsShortWindow) {
  eng::GameObject& bolt = Template("Bolt", "bolt");
  eng::GameObject& gun = world.CreateObject("Gun");
  gun.AddComponent<eng::AudioSource>()->clip = {"zap", 0.2f};
  auto* line = world.CreateObject("Beam").AddComponent<eng::LineRenderer>();
  // The beam needs its two points before the first shot, which sets where it starts.
  line->setPositionCount(2);
  eng::GameObject& end = world.CreateObject("GunEnd", &gun.transform());
  end.transform().setLocalPosition({0.0f, 0.0f, 1.0f});
  auto* ray = gun.AddComponent<RayCasthit>();
  ray->bolt = &bolt;
  ray->gunend = &end.transform();
  ray->laserline = line;
  Seconds(1.0);
  // The shots are 0.26 s apart, 13 frames, so a fifth would come at 1.06 s, after the second has
  // run out.
  EXPECT_EQ(Count("bolt"), 4u) << "at 0.02, 0.28, 0.54 and 0.8 s";
  EXPECT_EQ(line->GetPosition(0), end.transform().position());

  eng::GameObject& flash = world.CreateObject("Flash");
  auto* light = world.CreateObject("Light").AddComponent<eng::Light>();
  auto* pistol = world.CreateObject("Pistol").AddComponent<GunController>();
  pistol->audio = gun.GetComponent<eng::AudioSource>();
  pistol->shoot = {"bang", 0.3f};
  pistol->FireParticle = &flash;
  pistol->fireLight = light;
  pistol->delay = 0.5f;
  // Forty frames of touch cover the 26 and 7 frames run below, so the finger is still down at both
  // checks.
  std::vector<std::vector<eng::Touch>> held(40, {eng::Touch{0, {50.0f, 50.0f}, {}, eng::TouchPhase::Stationary}});
  held.front().front().phase = eng::TouchPhase::Began;
  world.input().QueueTouchFrames(held);
  Seconds(0.52);  // the first shot
  EXPECT_TRUE(flash.activeSelf());
  EXPECT_TRUE(light->enabled());
  // The flash lasts 0.5 x 0.2 = 0.1 s. The check comes after that but well before another delay of
  // 0.5 s could light it again.
  Seconds(0.14);  // past delay x 0.2
  EXPECT_FALSE(flash.activeSelf());
  EXPECT_FALSE(light->enabled());
}

TEST_F(WeaponLevel, ABoundaryDestroysWhatLeavesItAndABillboardFacesTheCameraWay) {
  eng::GameObject& field = world.CreateObject("Boundary");
  auto* box = field.AddComponent<eng::BoxCollider>();
  box->setSize({10.0f, 10.0f, 10.0f});
  box->setIsTrigger(true);
  field.AddComponent<DestroyByBoundary>();
  eng::GameObject& rock = Body("Rock", {0, 0, 0}, "Untagged", false);
  rock.AddComponent<RandomRotator>()->Tumble = 2.0f;
  // The rock has to spend some frames inside the box, because the boundary acts on leaving and
  // there is no exit without a stay.
  Frames(2);
  EXPECT_GT(rock.GetComponent<eng::Rigidbody>()->angularVelocity().magnitude(), 0.0f);
  // The spin is random, so only its limits can be checked: more than zero and at most Tumble.
  EXPECT_LE(rock.GetComponent<eng::Rigidbody>()->angularVelocity().magnitude(), 2.0f);
  // The box reaches 5 units from its centre, so at 30 the rock is well outside.
  rock.transform().setPosition({0, 0, 30});
  Frames(2);
  EXPECT_EQ(world.Find("Rock"), nullptr);

  eng::GameObject& cam = world.CreateObject("Camera");
  cam.transform().setRotation(eng::Quaternion::Euler(20.0f, 70.0f, 0.0f));
  auto* board = world.CreateObject("Label").AddComponent<CameraFacingBillBoard>();
  board->main_Camera = cam.AddComponent<eng::Camera>();
  Frames(1);
  // The label takes over the camera's own rotation and does not turn towards the camera's
  // position, so the two rotations must agree.
  EXPECT_LT(eng::Quaternion::Angle(board->transform().rotation(), cam.transform().rotation()), 0.1f);
}

}  // namespace
