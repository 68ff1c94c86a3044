/*
 * Drives the checkpoint gates, the guide arrow, the trigger zones and the minimap icons through a
 * small simulated world and checks the state they leave. Each test builds its own world, wires the
 * component fields by hand and then steps frames, because start-up, trigger contacts and icon
 * updates are looked at after frames have run. Cars are teleported into volumes and back out
 * instead of being driven. The gate index and the minimap's record list are static, so they are
 * not tied to one world; tests overwrite the index first or check that starting or reloading
 * resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "missions/ArrowController.h"
#include "missions/CheckpointController.h"
#include "missions/CheckpointTriggers.h"
#include "missions/MakeMapobject.h"
#include "missions/MiniMapController.h"

namespace {

constexpr float kDt = 0.02f;

// The main camera with its gate list of `gates` gates, the first ones shown.
struct Gates {
  eng::World world;
  // Plain pointers to objects created in `world`, in list order, so position i here is index i in
  // the controller's list.
  std::vector<eng::GameObject*> gates;
  CheckpointController* list = nullptr;
  eng::AudioSource* source = nullptr;

  // Builds the scene without stepping it, which leaves a test free to change gates before the
  // controller's first frame. Every gate begins hidden, so one that shows later was switched on by
  // the test or the controller.
  explicit Gates(int count) {
    eng::GameObject& cam = world.CreateObject("Main Camera");
    cam.setTag("MainCamera");
    source = cam.AddComponent<eng::AudioSource>();
    source->playOnAwake = false;
    list = cam.AddComponent<CheckpointController>();
    list->checkpointsound = {"checkpoint", 0.5f};
    for (int i = 0; i < count; ++i) {
      gates.push_back(&world.CreateObject("Gate" + std::to_string(i)));
      gates.back()->SetActive(false);
      list->checkpoints.emplace_back(gates.back());
    }
  }
  // Gives one digit per gate in list order: "101" means the first and third are on and the second
  // is off.
  std::string shown() const {
    std::string s;
    for (eng::GameObject* g : gates) s += g->activeSelf() ? '1' : '0';
    return s;
  }
  // Counts the plays since construction; nothing clears them, so expected values in a sequence of
  // refreshes are running totals.
  size_t sounds() const { return source->plays().size(); }
};

TEST(CheckpointControllerTest, StartShowsTheFirstGateAndRefreshShowsTheCurrentOneAlone) {
  // A stale index from before the scene starts; the first frame must bring it back to 0.
  CheckpointController::currentcheckpoint = 5;
  Gates g(3);
  // Switched on before the first frame to show that starting turns gate 0 on without hiding the
  // rest, unlike a refresh.
  g.gates[2]->SetActive(true);
  g.world.RunFrame(kDt);
  EXPECT_EQ(CheckpointController::currentcheckpoint, 0);
  EXPECT_EQ(g.shown(), "101");  // the others stay as the scene has them

  struct Case {
    int index;
    const char* shown;
    size_t sounds;
    bool success;
  };
  // Order matters, as plays add up and the gates carry over from row to row. With three gates,
  // index 1 and 0 each show one gate and play a sound. Index 3 equals the list size: the sound
  // plays and success is logged, but the gates stay at "100". Index 4 and -1 lie outside 0 to 3
  // and change nothing.
  const Case cases[] = {{1, "010", 1, false}, {0, "100", 2, false}, {3, "100", 3, true}, {4, "100", 3, false},
                        {-1, "100", 3, false}};
  for (const Case& c : cases) {
    // Without this the success line logged at index 3 would still be found for the rows after it.
    eng::Log::Clear();
    CheckpointController::currentcheckpoint = c.index;
    g.list->updatecheckpoint();
    EXPECT_EQ(g.shown(), c.shown) << c.index;
    EXPECT_EQ(g.sounds(), c.sounds) << c.index;
    EXPECT_EQ(eng::Log::Contains("sucess"), c.success) << c.index;
  }
  EXPECT_TRUE(g.source->plays().back().oneShot);
}

TEST(CheckpointControllerTest, AnEmptyListStartsAtZeroAndReportsSuccessOnRefresh) {
  CheckpointController::currentcheckpoint = 2;
  // With no gates, index 0 already equals the list size, so the refresh takes the same path as
  // index 3 does with three gates: one sound and the success line.
  Gates g(0);
  g.world.RunFrame(kDt);
  EXPECT_EQ(CheckpointController::currentcheckpoint, 0);
  g.list->updatecheckpoint();
  EXPECT_TRUE(eng::Log::Contains("sucess"));
  EXPECT_EQ(g.sounds(), 1u);
}

// A car body that drives into trigger volumes.
eng::GameObject& Car(eng::World& w, const std::string& name, const std::string& tag) {
  eng::GameObject& car = w.CreateObject(name);
  car.setTag(tag);
  // Parked at z -100, clear of the volumes these tests place, so nothing is touched until a test
  // moves the car.
  car.transform().setPosition({0, 0, -100});
  car.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  car.AddComponent<eng::SphereCollider>()->setRadius(0.5f);
  return car;
}

// The box reaches 1 unit from `at` on each axis, so a car of radius 0.5 put at its centre lies
// wholly inside. Pass false for `trigger` when the visiting car carries the trigger collider
// itself.
eng::GameObject& Volume(eng::World& w, const std::string& name, const eng::Vector3& at, bool trigger = true) {
  eng::GameObject& o = w.CreateObject(name);
  o.transform().setPosition(at);
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->setSize({2, 2, 2});
  box->setIsTrigger(trigger);
  return o;
}

// Makes one complete entry and exit. The frames spent back at the parking spot end the contact, so
// a second visit to the same volume counts as a new entry.
void Visit(eng::World& w, eng::GameObject& car, const eng::Vector3& at) {
  car.transform().setPosition(at);
  w.RunFrames(2, kDt);
  car.transform().setPosition({0, 0, -100});
  w.RunFrames(2, kDt);
}

TEST(CheckpointControllerTest, TheResetZoneRefreshesWithTheCurrentIndexThenResets) {
  Gates g(3);
  g.world.RunFrame(kDt);
  eng::GameObject& reset = Volume(g.world, "ResetPoint", {0, 0, 10});
  reset.AddComponent<pointresetscript>();
  eng::GameObject& car = Car(g.world, "Truck", "Untagged");
  // The order inside the zone shows in the result: refreshing first gives "001" and then index 0.
  // Resetting first would give "100" on this visit already. The second visit refreshes with the 0
  // left by the first.
  CheckpointController::currentcheckpoint = 2;
  Visit(g.world, car, {0, 0, 10});
  EXPECT_EQ(g.shown(), "001");
  EXPECT_EQ(CheckpointController::currentcheckpoint, 0);
  Visit(g.world, car, {0, 0, 10});
  EXPECT_EQ(g.shown(), "100");
}

TEST(ArrowControllerTest, PointsAtTheNextCheckpointAndHoldsWhenItsTargetIsGone) {
  eng::World world;
  eng::GameObject& car = Car(world, "PlayerCar", "Player");
  // The checkpoints here are solid boxes, so the car's own collider has to be the trigger for the
  // contact to be reported as one.
  car.GetComponent<eng::SphereCollider>()->setIsTrigger(true);
  eng::GameObject& arrow = world.CreateObject("Arrow", &car.transform());
  auto* guide = car.AddComponent<ArrowController>();
  guide->Arrow = &arrow;
  // One spot on each side of the origin. Seen from the parked car, the first lies along (20, 0,
  // 100), a unit x of about 0.196, and the third along (-20, 0, 100), about -0.196, so the sign of
  // x tells the two targets apart.
  const eng::Vector3 spots[] = {{20, 0, 0}, {0, 0, 20}, {-20, 0, 0}, {0, 0, -20}};
  // These handles turn false once their object is destroyed, which lets the test ask about a
  // checkpoint after the controller has removed it.
  std::vector<eng::Ref<eng::GameObject>> points;
  for (int i = 0; i < 4; ++i) points.emplace_back(&Volume(world, "checkpoint" + std::to_string(i + 1), spots[i], false));
  guide->checkpoint1 = points[0];
  guide->checkpoint2 = points[1];
  guide->checkpoint3 = points[2];
  guide->checkpoint4 = points[3];
  world.RunFrame(kDt);
  EXPECT_EQ(guide->currenrCheckpoint.get(), points[0].get());
  const eng::Vector3 toFirst = (spots[0] - car.transform().position()).normalized();
  EXPECT_NEAR(arrow.transform().forward().x, toFirst.x, 1e-4f);

  // The second first: skips to the third; the second is gone.
  Visit(world, car, spots[1]);
  EXPECT_FALSE(points[1]);
  EXPECT_EQ(guide->currenrCheckpoint.get(), points[2].get());
  const eng::Vector3 toThird = (spots[2] - car.transform().position()).normalized();
  EXPECT_NEAR(arrow.transform().forward().x, toThird.x, 1e-3f);

  // Then the first: its target is the destroyed second, so the arrow holds.
  Visit(world, car, spots[0]);
  EXPECT_FALSE(points[0]);
  const eng::Vector3 held = arrow.transform().forward();
  world.RunFrames(3, kDt);
  // Compares the whole direction over three more frames, so a turn about any axis would show, not
  // just a change in x.
  EXPECT_NEAR(eng::Vector3::Distance(arrow.transform().forward(), held), 0.0f, 1e-5f);

  Visit(world, car, spots[3]);
  EXPECT_TRUE(points[3]);  // the last one stays
}

TEST(CheckpointTriggersTest, OneShotTriggersActOnTheirOwnTagsOnly) {
  eng::World world;
  eng::GameObject& parking = world.CreateObject("ParkingCar");
  parking.SetActive(false);
  eng::GameObject& group = world.CreateObject("Arrows");
  group.SetActive(false);
  eng::GameObject& swats = world.CreateObject("Swats");
  swats.SetActive(false);
  eng::GameObject& icon = world.CreateObject("SwatIcon");
  // The four zones sit 10 units apart on the x axis and are 2 wide, so a visit touches one zone at
  // a time.
  eng::GameObject& gone = Volume(world, "Gate1", {10, 0, 0});
  gone.AddComponent<DestroyCheckpoint>();
  eng::GameObject& park = Volume(world, "Park", {20, 0, 0});
  park.AddComponent<ShowParking>()->Parkincar = &parking;
  eng::GameObject& arrows = Volume(world, "ArrowZone", {30, 0, 0});
  arrows.AddComponent<ArrowGroup>()->Arrowgroup = &group;
  eng::GameObject& swat = Volume(world, "SwatZone", {40, 0, 0});
  auto* show = swat.AddComponent<Showswats>();
  show->groupicon = &icon;
  show->swats = &swats;
  // The icon is expected to be destroyed, not hidden, so its fate is read through a handle and not
  // through the reference above.
  eng::Ref<eng::GameObject> iconRef = &icon;

  eng::GameObject& stranger = Car(world, "Van", "Untagged");
  // Skips x 30, because that zone answers to an untagged car too and is checked on its own below.
  for (float x : {10.0f, 20.0f, 40.0f}) Visit(world, stranger, {x, 0, 0});
  EXPECT_TRUE(gone.activeSelf());
  EXPECT_TRUE(park.activeSelf());
  EXPECT_FALSE(swats.activeSelf());
  Visit(world, stranger, {30, 0, 0});
  EXPECT_TRUE(group.activeSelf());  // any collider

  // This tag sets off the swat zone but leaves Gate1 standing, so the two zones do not accept the
  // same visitors.
  eng::GameObject& model = Car(world, "robot", "char_shadow_child");
  Visit(world, model, {10, 0, 0});
  EXPECT_TRUE(gone.activeSelf());
  Visit(world, model, {40, 0, 0});
  EXPECT_TRUE(swats.activeSelf());
  EXPECT_FALSE(iconRef);
  // The swat zone stays in the scene with its collider switched off, so it takes no further
  // contact.
  EXPECT_FALSE(swat.GetComponent<eng::BoxCollider>()->enabled());

  eng::GameObject& player = Car(world, "char_shadow", "Player");
  Visit(world, player, {10, 0, 0});
  // Gate1 and Park are switched off, not destroyed, which is why their references can still be
  // read here.
  EXPECT_FALSE(gone.activeSelf());
  EXPECT_TRUE(eng::Log::Contains("name is:Gate1"));
  Visit(world, player, {20, 0, 0});
  EXPECT_FALSE(park.activeSelf());
  EXPECT_TRUE(parking.activeSelf());
}

// A minimap 200 x 100 at (10, 20) on the screen, a map camera looking down
// on a 100 x 100 area around the origin, the player at the origin.
struct Map : ::testing::Test {
  eng::World world;
  eng::GameObject* player = nullptr;
  eng::GameObject* mapRect = nullptr;
  eng::Image* iconImage = nullptr;
  MiniMapController* map = nullptr;

  // Loads the scene through a build entry instead of creating objects directly, so that a later
  // load of scene 0 runs `build` again and points the fixture's members at the new objects.
  void SetUp() override {
    eng::Build b;
    b.scenes.push_back({"Level", [this](eng::World& w) { build(w); }});
    world.SetBuild(b);
    world.LoadSceneNow(0);
  }
  void build(eng::World& w) {
    player = &w.CreateObject("char_shadow");
    eng::GameObject& cam = w.CreateObject("MapCamera");
    cam.transform().setPosition({0, 100, 0});
    cam.transform().setRotation(eng::Quaternion::Euler(90, 0, 0));
    auto* camera = cam.AddComponent<eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 50;
    eng::GameObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<eng::RectTransform>()->sizeDelta = {0, 0};
    auto* whole = canvas.GetComponent<eng::RectTransform>();
    // Anchors at both corners with a zero size delta stretch the canvas over the whole screen, so
    // positions below it can be read as screen positions.
    whole->anchorMin = {0, 0};
    whole->anchorMax = {1, 1};
    iconImage = w.CreateObject("EnemyIcon", &canvas.transform()).AddComponent<eng::Image>();
    mapRect = &w.CreateObject("MiniMap", &canvas.transform());
    auto* rect = mapRect->AddComponent<eng::RectTransform>();
    // With anchors and pivot in the lower left corner, the anchored position is that corner on
    // screen. The map then covers x 10 to 210 and y 20 to 120, with its centre at (110, 70).
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->anchoredPosition = {10, 20};
    rect->sizeDelta = {200, 100};
    map = mapRect->AddComponent<MiniMapController>();
    map->playerpos = &player->transform();
    map->mapcamera = camera;
  }
  eng::GameObject& Enemy(const std::string& name, const eng::Vector3& at) {
    eng::GameObject& e = world.CreateObject(name);
    e.transform().setPosition(at);
    e.AddComponent<MakeMapobject>()->image = iconImage;
    return e;
  }
  // Returns the icon of the first record that matches, which matters when an object has two
  // records, and null when it has none.
  static eng::Image* IconOf(const eng::GameObject& owner) {
    for (const MapObject& r : MiniMapController::mapObjects.get())
      if (r.owner.get() == &owner) return r.icon.get();
    return nullptr;
  }
};

TEST_F(Map, IconsFollowTheirOwnersClampToTheEdgesAndHideBeyondThreeThousand) {
  // The "inside" row, traced: z -25 is a quarter of the 100 unit view height, so y is 70 - 25 =
  // 45. In x, 25 units give 200 * 0.25 * 0.5625 = 28.125, so the icon sits at 138.125. Far owners
  // stop at the map's edges, such as x 210 for world x 900.
  struct Case {
    const char* what;
    eng::Vector3 at;
    bool shown;
    // Expected screen position; rows with a hidden icon leave it at 0 and it is not compared.
    float x, y;
  };
  // Map camera: world x to the right, world z up the minimap.
  const Case cases[] = {
      {"centre", {0, 0, 0}, true, 110, 70},
      {"inside", {25, 0, -25}, true, 110 + 200 * 0.25f * 0.5625f, 45},
      {"left", {-900, 0, 0}, true, 10, 70},
      {"right", {900, 0, 0}, true, 210, 70},
      {"above", {0, 0, 900}, true, 110, 120},
      {"below", {0, 0, -900}, true, 110, 20},
      {"3000 along x", {3000, 0, 0}, true, 210, 70},
      {"beyond 3000", {3000.5f, 0, 0}, false, 0, 0},
      {"z does not count", {0, 0, 5000}, true, 110, 120},
      {"y counts", {0, 3001, 0}, false, 0, 0},
  };
  std::vector<eng::GameObject*> enemies;
  for (const Case& c : cases) enemies.push_back(&Enemy(c.what, c.at));
  world.RunFrames(2, kDt);
  // Fatal on purpose: the loop below pairs enemies with rows by index and needs one record for
  // each.
  ASSERT_EQ(MiniMapController::mapObjects.get().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    eng::Image* icon = IconOf(*enemies[i]);
    ASSERT_NE(icon, nullptr) << c.what;
    EXPECT_EQ(icon->enabled(), c.shown) << c.what;
    if (!c.shown) continue;
    EXPECT_EQ(icon->transform().parent(), &mapRect->transform()) << c.what;
    EXPECT_NEAR(icon->transform().position().x, c.x, 0.01f) << c.what;
    EXPECT_NEAR(icon->transform().position().y, c.y, 0.01f) << c.what;
    EXPECT_NEAR(icon->transform().position().z, 0.0f, 1e-5f) << c.what;
  }

  // The icon follows its owner; one out of range comes back when it nears.
  enemies[0]->transform().setPosition({0, 0, 25});
  // Enemy 7 is the "beyond 3000" row, hidden until now. Enemy 0 moved to z 25, a quarter of the
  // height up, so its y becomes 70 + 25 = 95.
  enemies[7]->transform().setPosition({0, 0, 0});
  world.RunFrame(kDt);
  EXPECT_NEAR(IconOf(*enemies[0])->transform().position().y, 95, 0.01f);
  EXPECT_TRUE(IconOf(*enemies[7])->enabled());
}

TEST_F(Map, RegistersOnceRemovesEveryRecordOfAnOwnerAndEmptiesAcrossAReload) {
  eng::GameObject& a = Enemy("Gangster1_fire", {0, 0, 0});
  a.AddComponent<MakeMapobject>()->image = iconImage;  // two records for one object
  eng::GameObject& b = Enemy("Gangster2_fire", {5, 0, 0});
  world.RunFrames(3, kDt);
  // Three records stand for two owners, and the frames after the first add no more.
  EXPECT_EQ(MiniMapController::mapObjects.get().size(), 3u);
  EXPECT_TRUE(eng::Log::Contains("Icons=1"));
  eng::Ref<eng::Image> iconA = IconOf(a);

  // Switched off the icon stays registered; the direct removal step drops it.
  auto* holder = a.GetComponent<MakeMapobject>();
  holder->setEnabled(false);
  world.RunFrame(kDt);
  EXPECT_EQ(MiniMapController::mapObjects.get().size(), 3u);
  // Called by hand while the object still lives, to test the removal apart from real destruction.
  // It drops both records of the owner, including the one made by the second component.
  holder->OnDestroy();
  EXPECT_EQ(holder->icon_count, 0);
  EXPECT_TRUE(eng::Log::Contains("destroy map object"));
  // The icon's handle is read after another frame, giving its destruction time to take effect.
  world.RunFrame(kDt);
  EXPECT_FALSE(iconA);
  ASSERT_EQ(MiniMapController::mapObjects.get().size(), 1u);
  EXPECT_EQ(MiniMapController::mapObjects.get()[0].owner.get(), &b);
  MiniMapController::RemoveMapObject(&a);  // already gone: nothing happens
  EXPECT_EQ(MiniMapController::mapObjects.get().size(), 1u);

  // Re-enabled after its removal it registers again.
  holder->setEnabled(true);
  world.RunFrame(kDt);
  // Goes from 1 to 2 and not to 3: the other component on the same object was not switched off and
  // on, so it does not register again.
  EXPECT_EQ(MiniMapController::mapObjects.get().size(), 2u);

  eng::Destroy(&b);
  world.RunFrame(kDt);
  EXPECT_EQ(MiniMapController::mapObjects.get().size(), 1u);

  // A reload leaves no record of the old scene behind.
  world.RequestLoad(0);
  // The requested load is carried out while this frame runs. References to the old scene's
  // objects, `a`, `b` and `holder` among them, must not be used after it.
  world.RunFrame(kDt);
  EXPECT_TRUE(MiniMapController::mapObjects.get().empty());
  Enemy("Gangster3_fire", {0, 0, 0});
  world.RunFrames(2, kDt);
  ASSERT_EQ(MiniMapController::mapObjects.get().size(), 1u);
  EXPECT_TRUE(MiniMapController::mapObjects.get()[0].icon);
}

}  // namespace
