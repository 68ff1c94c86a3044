#pragma once
// The ends of the city's driving missions, built into a level that holds
// the hub on "Main Camera" with the rate-us dialog of its kill counter, and
// a parked car (scenes/ParkedCar.h) whose "CarButtons" hold the driving
// panel and the Exit button.
//
// The finish (BuildFinish): the solid box "Finish" (8 x 2 x 2 at `at`) with
// Finish, its marker "FinishMarker" above it and its minimap icon
// "FinishIcon". The car "CarEmty" running into it wins on the rate-us
// dialog.
//
// The robbery chase (BuildRobberyChase): the robbery car "RobbaryCar" (a
// kinematic box with Robbarycar, its vehicle controller and audio) drives
// from `from` along +z at `speed` units a second on its path
// "RobberyRoute" (CharterScript; one waypoint `length` ahead), with its icon
// "RobberyIcon". Rammed by "RobbaryCar_Player" or "CarEmty" it is caught:
// success. The chase area "RobberyRange" (a trigger box `area` centred at
// `areaAt`, RobbaryCarOverRange) fails the chase 3 s after the player's car
// leaves it.
#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

struct DriveEnd {
  eng::GameObject* end = nullptr;   // the finish, or the robbery car
  eng::GameObject* icon = nullptr;
  eng::GameObject* area = nullptr;  // the chase area
};

// Each returns an empty set when the level lacks one of the parts named above.
DriveEnd BuildFinish(eng::World& w, const eng::Vector3& at);
DriveEnd BuildRobberyChase(eng::World& w, const eng::Vector3& from, float speed, float length,
                           const eng::Vector3& areaAt, const eng::Vector3& area);

}  // namespace scenes
