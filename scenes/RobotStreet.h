#pragma once
// The enemy robots and the SWAT man of the city levels, placed on the
// streets (scenes/CityStreets.h) with the builders of scenes/EnemyRobot.h.
#include "scenes/CityStreets.h"
#include "scenes/EnemyRobot.h"

namespace scenes {

// Robot N with its engagement zone "enemyhitfireN" (`reach` wide, around
// it; N = 2..6) showing its bar; kept with the streets' minimap icon and the
// gunmen's shot template.
EnemyRobot PlaceEnemyRobot(eng::World& w, CityStreets& s, int number, const eng::Vector3& at, float yaw,
                           float reach = 6.0f, eng::GameObject* path = nullptr);

// The robot street: robots 2 and 3 standing up the robot's street, in the
// line of its bolts (zones close round them, off its walk); robots 4 to 6
// patrolling a side street with their zones; the sight robot 1
// ("enemyRobot", gun "Fire Enemy") patrolling beyond the side streets, its
// reset volume (EnemyFireoff) on its beat; all six off in the scene and
// switched on by the level's Showrobot "RobotShow" by build index.
void PlaceRobotStreet(eng::World& w, CityStreets& s);

// The SWAT man at `at` facing `yaw`, with his zone "enemyhitfireswat1"
// (10 wide) in front of him.
SwatMan PlaceSwatPost(eng::World& w, CityStreets& s, const eng::Vector3& at, float yaw);

}  // namespace scenes
