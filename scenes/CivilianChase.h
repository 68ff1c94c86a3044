#pragma once
// Protect the civilian: the man "Civilian" stands 22 up the robot's street
// from `start` (the robot's feet) with his goal "CivilianGoal" 42 further up
// (goal follower off, body frozen), his minimap icon and DeathCivilian
// ending on the main camera. The fist fighters "Gangster1_Fighter" and
// "Gangster2_Fighter" (fighters 2 and 3, with their health bars and hit
// counters) stand 10 and 14 up, between the robot and him, all three on the
// line the robot's bolts fly along when it faces up the street. The robot
// walking into "RunCivilian" (4 ahead of `start`) sends the civilian to his
// goal at 2 a second and both fighters after him at 3, about 8 s from
// catching him; the first to reach him kills him and the mission fails 2 s
// later. The marker "CivilianCheckpoint" leads there. The fighters' agents come right up to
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
