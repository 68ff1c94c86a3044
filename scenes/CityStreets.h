#pragma once
// What the robot-mission levels of the city build hold beyond their scaffold
// and robot: the streets' navigation mesh (the level's "Ground" is walkable),
// waypoint paths, gangsters of each kind at their engagement spots, the
// checkpoint gates on the main camera with their reset zone, the guidance
// arrow on the player's car towards "checkpoint1".."checkpoint4", and the
// minimap "MiniMap" on the canvas with icons for the robot and the enemies.
//
// Level2 is the engagement street: "AxeMan1" stands just ahead and right of
// the robot's start, within reach of its right fist and across its line up
// +Z (his follow zone around him), and the gunman "Gangster1_fire" waits
// beside the street 28 units on, his gun and look-at switched on. In the other levels the gangsters stand off the
// robot's run, patrolling or waiting, guns off. Level4 also parks a car
// with a fist driver (scenes/ParkedCar.h) at (-9, 0.55, -2), its enter zone
// round the robot's start.
#include <vector>

#include "scenes/Gangsters.h"

namespace eng {
class World;
}

namespace scenes {

struct CityStreets {
  std::vector<Gangster> gangsters;
  eng::GameObject* minimap = nullptr;
  eng::GameObject* arrow = nullptr;
  eng::GameObject* shot = nullptr;  // the gunmen's shot template
};

// `level` is the level's number (1 for "Level1").
CityStreets BuildCityStreets(eng::World& w, int level);

}  // namespace scenes
