/*
 * Checks the traffic scripts: cars that follow a path and wait behind others, a timed signal,
 * rings and zones that switch cars on and off, and scripts that push bodies. Road builds boxes and
 * a driving car in a world that can be replaced between table cases, so pointers from before a
 * Fresh call must not be used after it. Most tests place bodies, run frames of 0.02 s and compare
 * positions, active flags or log lines. Delays are tested from both sides, with one look shortly
 * before the expected moment and one shortly after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/path/PathMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "missions/CarPushes.h"
#include "missions/CarRings.h"
#include "missions/CarZones.h"
#include "missions/TrafficCollision.h"
#include "missions/TrafficSignal.h"

namespace {

constexpr float kDt = 0.02f;

struct Road : ::testing::Test {
  std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
  // A new world for the next case of a table.
  void Fresh() {
    // Ends the old world before the next is built; assigning alone would construct the new one
    // while the old still lived.
    world.reset();
    world = std::make_unique<eng::World>();
  }
  void Frames(int n) { world->RunFrames(n, kDt); }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kDt))); }

  // A box of `size` at `at`, with a kinematic body when `body`.
  eng::GameObject& Box(const std::string& name, const eng::Vector3& at, const eng::Vector3& size, bool body = false,
                       const char* tag = "Untagged") {
    eng::GameObject& o = world->CreateObject(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    // Without a body the box is a plain collider, so a box that has to set off a bodiless trigger
    // asks for one.
    if (body) o.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    o.AddComponent<eng::BoxCollider>()->setSize(size);
    return o;
  }
  // A traffic car at the origin driving its path towards +z at 5 a second,
  // with one tyre.
  TrafficCollision* Car(eng::Transform** tyre = nullptr) {
    // The box is 4 long and centred on the car, so its front is at z = 2 while distances in these
    // tests count from the centre.
    eng::GameObject& car = Box("TrafficCar", {}, {2, 1.4f, 4}, true, "traffic");
    auto* mover = car.AddComponent<eng::PathMover>();
    // At 5 a second the 200 units last 40 s, longer than the tests run, so a car that stands still
    // has been stopped and has not reached the end.
    mover->points = {{0, 0, 0}, {0, 0, 200}};
    mover->speed = 5.0f;
    mover->startOnLoad = true;
    auto* traffic = car.AddComponent<TrafficCollision>();
    eng::GameObject& wheel = world->CreateObject("Tyre", &car.transform());
    // The script turns the tyres listed here, so the wheel is both a child of the car and an entry
    // in its list.
    traffic->tyres.emplace_back(&wheel.transform());
    if (tyre) *tyre = &wheel.transform();
    return traffic;
  }
  float Z(const eng::Component* c) { return c->transform().position().z; }
};

TEST_F(Road, ATrafficCarWaitsBehindTrafficOrACarWithinSixUnitsAndDrivesOnOtherwise) {
  struct Case {
    const char* tag;
    float gap;  // from the car's centre to the obstacle's near face, at the start
    bool waits;
  };
  // 5.9 and 6.2 sit on either side of the six-unit limit. The "Player" case is well inside it,
  // which shows that the tag counts as well as the distance.
  const Case cases[] = {{"car", 5.9f, true}, {"traffic", 3.0f, true}, {"car", 6.2f, false}, {"Player", 3.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.gap));
    Fresh();
    TrafficCollision* car = Car();
    // The obstacle rides ahead at the car's own pace, so the gap stays.
    eng::GameObject& ahead = Box("Ahead", {0, 0, c.gap + 0.5f}, {2, 2, 1}, false, c.tag);
    Frames(1);
    const float start = Z(car);
    for (int i = 0; i < 10; ++i) {
      // The 0.5 is half the obstacle's depth: for a gap of 5.9 its centre goes 6.4 ahead and its
      // near face 5.9 ahead.
      ahead.transform().setPosition({0, 0, Z(car) + c.gap + 0.5f});
      Frames(1);
    }
    // A free car covers 10 x 0.1 = 1 unit in these frames, so 0.01 separates waiting from driving
    // clearly.
    EXPECT_EQ(Z(car) - start < 0.01f, c.waits) << Z(car) - start;
  }
}

TEST_F(Road, TyresTurnTwelveDegreesAFrameOnlyWhileTheCarMoves) {
  eng::Transform* tyre = nullptr;
  Car(&tyre);
  Frames(5);
  // Five frames of 12 degrees make 60.
  EXPECT_NEAR(tyre->localEulerAngles().x, 60.0f, 0.1f);
  eng::GameObject& ahead = Box("Ahead", {0, 0, 30}, {2, 2, 1}, false, "car");
  // The tyre sits at the car's centre, so the near face ends up 3 - 0.5 = 2.5 ahead, within reach,
  // and the angle must stay at 60.
  ahead.transform().setPosition({0, 0, tyre->position().z + 3.0f});
  Frames(5);
  EXPECT_NEAR(tyre->localEulerAngles().x, 60.0f, 0.1f);
}

TEST_F(Road, ABumpStopsTheCarForSixSecondsUnlessItsProbeMeetsSomethingElse) {
  for (bool wallAhead : {false, true}) {
    SCOPED_TRACE(wallAhead);
    Fresh();
    TrafficCollision* car = Car();
    Frames(2);
    // Another car bumps it from the side.
    eng::GameObject& other = world->CreateObject("Bumper");
    other.setTag("car");
    // Both boxes are 2 wide, so centres 1.8 apart overlap by 0.2 and give a contact from the side.
    other.transform().setPosition(car->transform().position() + eng::Vector3(1.8f, 0, 0));
    other.AddComponent<eng::Rigidbody>()->setUseGravity(false);
    other.AddComponent<eng::BoxCollider>()->setSize({2, 1.4f, 4});
    Frames(2);
    // Taken away so that the bumper can neither touch the car again nor stand in its way while the
    // wait runs.
    other.transform().setPosition({50, 0, 0});
    EXPECT_FALSE(car->once);
    EXPECT_TRUE(world->trace().Contains("log", "Bumper"));
    // The wall's near face is 5 - 0.5 = 4.5 ahead. It is untagged, so it is neither "car" nor
    // "traffic".
    if (wallAhead) Box("Wall", car->transform().position() + eng::Vector3(0, 0, 5), {6, 3, 1});
    const float stopped = Z(car);
    // The six seconds end between the two looks: about 5.84 s after the bump, counting the two
    // contact frames, and then about 6.24 s.
    Seconds(5.8);
    if (wallAhead) {
      EXPECT_GT(Z(car), stopped + 0.5f);  // resumed at once, towards the wall
      continue;
    }
    EXPECT_NEAR(Z(car), stopped, 0.01f);
    Seconds(0.4);
    // The flag was false during the wait and is set again when the car drives on.
    EXPECT_TRUE(car->once);
    EXPECT_GT(Z(car), stopped + 0.5f);
  }
}

TEST_F(Road, TheLightCyclesRedYellowGreenFromSecondOneAndTheBarrierStandsOnRedAndYellow) {
  eng::GameObject& light = world->CreateObject("Light");
  auto* signal = light.AddComponent<TrafficSignal>();
  eng::GameObject* lamps[3];
  const char* names[3] = {"Red", "Yellow", "Green"};
  for (int i = 0; i < 3; ++i) {
    lamps[i] = &world->CreateObject(names[i]);
    // All lamps start off, so a lamp index of -1, which matches none of them, expects all three
    // dark before second one.
    lamps[i]->SetActive(false);
  }
  eng::GameObject& barrier = world->CreateObject("Barrier");
  signal->redLight = lamps[0];
  signal->yellowLight = lamps[1];
  signal->greenLight = lamps[2];
  signal->gameOverCol = &barrier;
  struct Case {
    double at;
    int lamp;  // -1: as the scene set them
  };
  // Each colour lasts 7.5 s: red from 1.0, yellow from 8.5, green from 16.0 and red again from
  // 23.5. Every later switch is looked at 0.1 s before and after.
  const Case cases[] = {{0.9, -1}, {1.1, 0}, {8.4, 0}, {8.6, 1}, {15.9, 1}, {16.1, 2}, {23.4, 2}, {23.6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    // Case times count from the start of the world, so just the remaining difference is run; the
    // cases must stay in rising order.
    world->RunFor(c.at - eng::Time::time(), kDt);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lamps[i]->activeSelf(), i == c.lamp) << names[i];
    if (c.lamp >= 0) {
      EXPECT_EQ(barrier.activeSelf(), c.lamp != 2);
    }
  }
}

// An object of a given name driven into a ring's trigger.
TEST_F(Road, AnArrivalInARingHandsOverToTheNextObject) {
  struct Case {
    std::string ring;
    const char* entering;
    // Zero-based places in `fields`, not the numbers in the cars' names.
    int off, on;  // -1: nothing changes
  };
  // Suffixes do not count alike: "Car2-3" is index 3, but "Car4-2" is index 1. The last car of a
  // ring hands over to index 0, as "Car3-12" does among thirteen. "Car2-03" must not pass for
  // "Car2-3", so names have to match exactly.
  const Case cases[] = {
      {"Car2Colliders", "Car2", 0, 1},      {"Car2Colliders", "Car2-3", 3, 0},  {"Car4Colliders", "Car4-1", -1, -1},
      {"Car4Colliders", "Car4-2", 1, 2},    {"Car5Colliders", "Car5-4", 3, 0},  {"car3Colliders", "Car3-12", 12, 0},
      {"car3Colliders", "Car3-5", 5, 6},    {"Car1Colliders", "Car3-1", 1, 2},  {"Colliders4Prefab", "Car4.6-4", 4, 0},
      {"Colliders4Prefab", "Car4.2-1", 1, 2}, {"Car2Colliders", "Car2-03", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ring + " " + c.entering);
    Fresh();
    eng::GameObject& zone = Box("Ring", {}, {4, 4, 4});
    zone.GetComponent<eng::BoxCollider>()->setIsTrigger(true);
    // Listed in ring order, since the off and on indexes of a case refer to this order.
    std::vector<RingObject*> fields;
    if (c.ring == "Car2Colliders") {
      auto* r = zone.AddComponent<Car2Colliders>();
      fields = {&r->Car1, &r->Car2, &r->Car3, &r->Car4};
    } else if (c.ring == "Car4Colliders") {
      auto* r = zone.AddComponent<Car4Colliders>();
      fields = {&r->Car1, &r->Car2, &r->Car3, &r->Car4};
    } else if (c.ring == "Car5Colliders") {
      auto* r = zone.AddComponent<Car5Colliders>();
      fields = {&r->Car1, &r->Car2, &r->Car3, &r->Car4};
    } else if (c.ring == "Car1Colliders") {
      auto* r = zone.AddComponent<Car1Colliders>();
      fields = {&r->Car1, &r->Car2, &r->Car3, &r->Car4};
    } else if (c.ring == "car3Colliders") {
      auto* r = zone.AddComponent<car3Colliders>();
      fields = {&r->Car1, &r->Car2, &r->Car3, &r->Car4,  &r->Car5,  &r->Car6, &r->Car7,
                &r->Car8, &r->Car9, &r->Car10, &r->Car11, &r->Car12, &r->Car13};
    } else {
      auto* r = zone.AddComponent<Colliders4Prefab>();
      // Character 5 is the digit after the dot: '6' in "Car4.6-4" and '2' in "Car4.2-1". It picks
      // which of the prefab's two rings is checked.
      fields = c.entering[5] == '6' ? std::vector<RingObject*>{&r->Car461, &r->Car462, &r->Car463, &r->Car464, &r->Car465}
                                    : std::vector<RingObject*>{&r->Car421, &r->Car422, &r->Car423, &r->Car424};
    }
    std::vector<eng::GameObject*> objects;
    for (RingObject* f : fields) {
      objects.push_back(&world->CreateObject("Member"));
      // The size is read after the push, so indexes 0, 2, 4 and so on start active and the odd
      // ones inactive.
      objects.back()->SetActive(objects.size() % 2 == 1);  // a mix, to see both switches
      *f = objects.back();
    }
    std::vector<bool> before;
    for (eng::GameObject* o : objects) before.push_back(o->activeSelf());
    eng::GameObject& arriving = Box(c.entering, {0, 0, 30}, {1, 1, 1}, true);
    Frames(2);
    arriving.transform().setPosition({});
    Frames(2);
    for (size_t k = 0; k < objects.size(); ++k) {
      const int i = static_cast<int>(k);
      // Objects that the case does not name must keep their earlier state; with -1 for both
      // indexes that means all of them.
      const bool expected = i == c.on ? true : i == c.off ? false : before[k];
      EXPECT_EQ(objects[k]->activeSelf(), expected) << k;
    }
    // This ring also moves a car: index 1, the one it switches off here, ends at z = 113.4.
    if (c.ring == "Car1Colliders") {
      EXPECT_NEAR(objects[1]->transform().position().z, 113.4f, 1e-3f);
    }
  }
}

TEST_F(Road, TheZonesShareEveryPoolSlotOnceAndTheNinthShowsASingleCar) {
  // Pool and index pairs. As the set drops repeats, 55 entries in both counts mean that no slot
  // belongs to two zones.
  std::set<std::pair<int, int>> seen;
  size_t total = 0;
  for (int zone = 1; zone <= 11; ++zone)
    for (const CarZone::Slot& s : CarZone::SlotsOf(zone)) {
      EXPECT_LT(s.index, CarZone::kPoolSizes[static_cast<size_t>(s.pool)]);
      seen.insert({s.pool, s.index});
      ++total;
    }
  EXPECT_EQ(total, 55u);
  EXPECT_EQ(seen.size(), 55u);

  eng::GameObject& zone = Box("Zone9", {}, {4, 4, 4});
  zone.GetComponent<eng::BoxCollider>()->setIsTrigger(true);
  auto* nine = zone.AddComponent<CarActivation9>();
  std::vector<eng::GameObject*> cars;
  for (auto* pool : nine->pools())
    for (auto& slot : *pool) {
      cars.push_back(&world->CreateObject("PoolCar"));
      slot = cars.back();
    }
  // The car of the slot cut here stays in the world, out of the script's reach. That is why two
  // cars remain active below and not one.
  nine->Car5.resize(17);  // a short pool is skipped, not a fault
  ASSERT_EQ(cars.size(), 55u);
  // "traffic" has to come first: it must leave all 55 cars on, which could not be seen once the
  // player has switched them off.
  for (const char* tag : {"traffic", "Player"}) {
    SCOPED_TRACE(tag);
    eng::GameObject& visitor = Box("Visitor", {0, 0, 30}, {1, 1, 1}, true, tag);
    Frames(2);
    visitor.transform().setPosition({});
    Frames(2);
    size_t active = 0;
    for (eng::GameObject* car : cars) active += car->activeSelf();
    if (std::string(tag) == "traffic") {
      EXPECT_EQ(active, 55u);
    } else {
      EXPECT_EQ(active, 2u);  // Car2[3], and the one cut from the short pool
      EXPECT_TRUE(nine->Car2[3]->activeSelf());
      EXPECT_TRUE(world->trace().Contains("log", "playerrrrrrrrrrr"));
    }
    eng::Destroy(&visitor);
  }
}

TEST_F(Road, PushesNudgeOnceLaunchAndKeepBodiesFinite) {
  // CarForward: once, by speed x the frame time.
  eng::GameObject& nudged = world->CreateObject("Nudged");
  nudged.AddComponent<CarForward>();
  // Three frames, yet the expected distance is a single step of 5 x 0.02 = 0.1, so a push repeated
  // in each frame would fail.
  Frames(3);
  EXPECT_NEAR(nudged.transform().position().z, 5.0f * kDt, 1e-4f);

  // Force: an enormous push on a "NewCars" body leaves it finite.
  eng::GameObject& pusher = Box("Pusher", {0, 0, 50}, {2, 2, 2}, true);
  pusher.AddComponent<Force>();
  eng::GameObject& newCar = world->CreateObject("NewCar");
  newCar.setTag("NewCars");
  // The pusher's face is at 51 and this box starts at 50.5, so they overlap by half a unit from
  // the first frame.
  newCar.transform().setPosition({0, 0, 51.5f});
  newCar.AddComponent<eng::Rigidbody>()->setUseGravity(false);
  newCar.AddComponent<eng::BoxCollider>()->setSize({2, 2, 2});
  Seconds(1);
  const eng::Vector3 p = newCar.transform().position();
  const eng::Vector3 v = newCar.GetComponent<eng::Rigidbody>()->velocity();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_TRUE(std::isfinite(v.z));
  // Being finite is not enough: the body must also have been moved on from 51.5.
  EXPECT_GT(p.z, 52.0f);

  // NewForce: a "shin_R" contact lifts gravity off the car for 9 s.
  eng::GameObject& car = world->CreateObject("LaunchedCar");
  car.transform().setPosition({0, 0, -50});
  auto* body = car.AddComponent<eng::Rigidbody>();
  car.AddComponent<eng::BoxCollider>()->setSize({2, 1, 4});
  auto* launch = car.AddComponent<NewForce>();
  launch->car = &car;
  // The car's front is at -48 and the shin reaches back to -48.2, which gives the contact straight
  // away.
  eng::GameObject& shin = Box("shin_R", {0, 0, -47.7f}, {1, 1, 1}, true);
  Frames(2);
  EXPECT_FALSE(body->useGravity());
  // Removed so that a second contact cannot start the nine seconds again. The looks that follow
  // come at about 8.84 s and 9.24 s.
  shin.transform().setPosition({0, 0, 500});
  Seconds(8.8);
  EXPECT_FALSE(body->useGravity());
  Seconds(0.4);
  EXPECT_TRUE(body->useGravity());
}

}  // namespace
