#pragma once
// Protect the civilian: the man "Civilian" stands beside the robot's street
// with his goal "CivilianGoal" further up it (goal follower off, body
// frozen), his minimap icon and DeathCivilian ending on the main camera. The
// fist fighters "Gangster1_Fighter" and "Gangster2_Fighter" (fighters 2 and
// 3, with their health bars and hit counters) wait across from him. The
// robot walking into "RunCivilian" (ahead of `start`, the robot's feet)
// sends the civilian to his goal and both fighters after him; the first to
// reach him kills him and the mission fails 2 s later. The marker
// "CivilianCheckpoint" leads there. The fighters' agents come right up to
// him: the crowd keeps agents their radii apart, less than their capsules.
#include "engine/math/Vector3.h"
#include "scenes/CityStreets.h"

namespace scenes {

struct CivilianChase {
  eng::GameObject* civilian = nullptr;
  eng::GameObject* trigger = nullptr;
  Gangster fighters[2];
};

CivilianChase PlaceCivilianChase(eng::World& w, CityStreets& s, const eng::Vector3& start);

}  // namespace scenes
