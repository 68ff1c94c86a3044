/*
 * Fills a street with cars on a ring road, one traffic light and some pedestrians, all placed by
 * arithmetic from a single StreetLifeSetup. PlaceStreetLife works out the ring's four corners and
 * each car's spot on it, and BuildTrafficCar turns a spot into a car whose path starts there and
 * follows the remaining corners. Lights and walkers are built by local helpers. TagForTraffic
 * stands apart and prepares a player's car to be recognised by its tag.
 */
#include "scenes/StreetLife.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/path/PathMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/CharterScript.h"
#include "missions/Civiliancontroller.h"
#include "missions/TrafficCollision.h"
#include "missions/TrafficSignal.h"
#include "scenes/CityStreets.h"
#include "scenes/Gangsters.h"

namespace scenes {

using eng::GameObject;
using eng::Vector3;

// `first` must be the corner that follows `at` on the ring; otherwise the car's first leg cuts
// across the block.
GameObject& BuildTrafficCar(eng::World& w, const std::string& name, const std::vector<Vector3>& ring, size_t first,
                            const Vector3& at) {
  GameObject& car = w.CreateObject(name);
  car.setTag("traffic");
  car.transform().setPosition(at);
  car.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  auto* box = car.AddComponent<eng::BoxCollider>();
  box->setSize({2.0f, 1.4f, 4.0f});
  auto* mover = car.AddComponent<eng::PathMover>();
  mover->points.push_back(at);
  // The index wraps, so with four corners and `first` 3 the path is `at`, then corners 3, 0, 1 and
  // 2. The loop then closes from corner 2 back to `at`, which lies on that same side, so the car
  // stays on the road.
  for (size_t i = 0; i < ring.size(); ++i) mover->points.push_back(ring[(first + i) % ring.size()]);
  mover->speed = 5.0f;
  mover->loopType = eng::PathLoop::Loop;
  mover->orientToPath = true;
  mover->startOnLoad = true;
  auto* traffic = car.AddComponent<TrafficCollision>();
  for (int i = 0; i < 4; ++i) {
    GameObject& tyre = w.CreateObject("Tyre", &car.transform());
    // Bit 0 of `i` picks left or right and its upper half front or rear: 0 is front left, 1 front
    // right, 2 rear left, 3 rear right.
    tyre.transform().setLocalPosition({i % 2 ? 0.9f : -0.9f, -0.45f, i < 2 ? 1.4f : -1.4f});
    traffic->tyres.emplace_back(&tyre.transform());
  }
  return car;
}

void TagForTraffic(GameObject& car) {
  car.setTag("car");
  // A collider on a child reports the child's own object, so tagging the root alone would leave
  // those parts unrecognised.
  for (eng::Collider* c : car.GetComponentsInChildren<eng::Collider>(true)) c->gameObject().setTag("car");
}

namespace {

void trafficLight(eng::World& w, const Vector3& at) {
  GameObject& pole = w.CreateObject("TrafficLight");
  pole.transform().setPosition(at);
  auto* signal = pole.AddComponent<TrafficSignal>();
  // Lamps and names are matched by index, so both arrays must keep the same order. The lamps hang
  // at heights 4, 3.5 and 3, red at the top.
  eng::Ref<GameObject>* lamps[] = {&signal->redLight, &signal->yellowLight, &signal->greenLight};
  const char* names[] = {"RedLamp", "YellowLamp", "GreenLamp"};
  for (int i = 0; i < 3; ++i) {
    GameObject& lamp = w.CreateObject(names[i], &pole.transform());
    lamp.transform().setLocalPosition({0.0f, 4.0f - 0.5f * static_cast<float>(i), 0.0f});
    *lamps[i] = &lamp;
  }
  GameObject& barrier = BuildTriggerBox(w, "SignalBarrier", at + Vector3(-5.0f, 1.0f, 2.0f), {10.0f, 2.0f, 0.5f});
  barrier.SetActive(false);
  signal->gameOverCol = &barrier;
}

void pedestrian(eng::World& w, int i, const Vector3& from, const Vector3& to) {
  const std::string n = std::to_string(i);
  // The far end comes first because the man already stands at `from`; he walks out and then back.
  GameObject& path = BuildWaypointPath(w, "PedestrianPath" + n, {to, from});
  GameObject& man = w.CreateObject("Pedestrian" + n);
  man.transform().setPosition(from);
  man.AddComponent<eng::Animator>();
  man.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  auto* capsule = man.AddComponent<eng::CapsuleCollider>();
  // With a height of 1.9 the capsule reaches from 0.1 to 2.0 above his feet.
  capsule->setCenter({0.0f, 1.05f, 0.0f});  // clear of the ground
  capsule->setHeight(1.9f);
  capsule->setRadius(0.4f);
  auto* walk = man.AddComponent<CharterScript>();
  walk->speed = 1.2f;
  walk->pathsGiven = &path;
  GameObject& zone = BuildTriggerBox(w, "Walkactive", from + Vector3(0.0f, 1.0f, 0.0f), {4.0f, 3.0f, 4.0f});
  // The zone is placed around the man's starting point and then made his child, so it travels with
  // him.
  zone.transform().SetParent(&man.transform());
  zone.AddComponent<Walkactive>();
  zone.SetActive(false);
  man.AddComponent<Civiliancontroller>()->walkactive = &zone;
}

}  // namespace

void PlaceStreetLife(eng::World& w, const StreetLifeSetup& s) {
  const float east = s.laneX + 10.0f;
  // The cars ride at their middle's height, clear of the ground, so their
  // probes meet the cars ahead.
  const float y = 0.8f;
  const std::vector<Vector3> ring = {{s.laneX, y, s.fromZ}, {s.laneX, y, s.toZ}, {east, y, s.toZ}, {east, y, s.fromZ}};
  // Spread the cars evenly round the ring: car i starts a share of the
  // perimeter on from the first corner.
  std::vector<float> sides;
  float perimeter = 0.0f;
  for (size_t i = 0; i < ring.size(); ++i) {
    sides.push_back((ring[(i + 1) % ring.size()] - ring[i]).magnitude());
    perimeter += sides.back();
  }
  for (int c = 0; c < s.cars; ++c) {
    // The default setup has sides of 200, 10, 200 and 10, a perimeter of 420, so six cars are 70
    // apart. The extra 5 keeps the first car off the corner itself.
    float along = perimeter * static_cast<float>(c) / static_cast<float>(s.cars) + 5.0f;
    // The walk below takes off whole sides until the rest fits on one. For the fourth car, 215
    // becomes 15 and then 5 on side 2, which puts it at z 135 on the return lane, heading for
    // corner 3.
    size_t side = 0;
    while (along > sides[side]) along -= sides[side++];
    const Vector3 a = ring[side], b = ring[(side + 1) % ring.size()];
    const Vector3 at = a + (b - a) * (along / sides[side]);
    BuildTrafficCar(w, "TrafficCar" + std::to_string(c + 1), ring, (side + 1) % ring.size(), at);
  }
  trafficLight(w, {s.laneX - 3.0f, 0.0f, (s.fromZ + s.toZ) * 0.5f});
  for (int i = 0; i < s.walkers; ++i) {
    // Even walkers take the pavement 6 outside the near lane and odd ones the pavement 6 outside
    // the far lane. By default that is x 8 and x 30, with starts at z -40, -10, 20 and 50.
    const float x = i % 2 ? east + 6.0f : s.laneX - 6.0f;
    const float z = s.fromZ + 20.0f + 30.0f * static_cast<float>(i);
    pedestrian(w, i + 1, {x, 0.0f, z}, {x, 0.0f, z + 25.0f});
  }
}

}  // namespace scenes
