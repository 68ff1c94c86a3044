#pragma once
// Traffic and pedestrians of a city street, beside the robot's run.
//
// - A traffic loop: a one-way ring road round a block, the lanes along +z at
//   x = `laneX` and back along -z at `laneX` + 10, from z = `fromZ` to
//   `toZ`. `cars` traffic cars "TrafficCar<i>" (tag "traffic", a box on a
//   kinematic body, four tyres) drive it at 5 a second, spread evenly; each
//   car's PathMover walks the ring from its own spot (Loop), and its
//   TrafficCollision stops it behind another car or after a bump.
// - The light "TrafficLight" on the corner of the block with its lamps and
//   the barrier "SignalBarrier".
// - `walkers` civilians "Pedestrian<i>" walking sidewalk loops beyond the
//   ring road (CharterScript at 1.2 a second, a kinematic capsule, an
//   animator) with Civiliancontroller and the child trigger "Walkactive".
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

struct StreetLifeSetup {
  float laneX = 14.0f;
  float fromZ = -60.0f;
  float toZ = 140.0f;
  int cars = 6;
  int walkers = 4;
};

void PlaceStreetLife(eng::World& w, const StreetLifeSetup& setup = {});

// Tags a player's car "car" with every collider it carries, so traffic
// waits behind it and a knock from it is a bump.
void TagForTraffic(eng::GameObject& car);

// One traffic car at the ring's `points` from point `first` on.
eng::GameObject& BuildTrafficCar(eng::World& w, const std::string& name, const std::vector<eng::Vector3>& ring,
                                 size_t first, const eng::Vector3& at);

}  // namespace scenes
