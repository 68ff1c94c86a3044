#pragma once
// A drivable car of the car missions, built into a level with the vehicle
// manager (tag "VManager").
//
// BuildMissionCar: "name" at `at` facing +z: rigid body (mass 1000, tilt
// frozen), box collider 2 x 1 x 4, a vehicle controller and its own touch
// input, put in the manager's `vehicles` after the level's earlier mission
// cars, the list repeated to fill the four mission groups' slots: the
// manager selects vehicles[defaultVehicle] (the saved "SelectedPlayer")
// when the level starts, so a level with one car drives it whatever the
// group, and Tab or PageDown selects the next. The first call also lays the touch
// pedals (AddTouchPedals) on a new "DrivePedals". Returns null without a
// manager.
#include <string>

#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

eng::GameObject* BuildMissionCar(eng::World& w, const std::string& name, const eng::Vector3& at);

// The touch pedals on `panel` (top-left-origin pixels of a 1280 x 720
// screen): steering (Controlshorizontal) left and right along the
// bottom-left, throttle (Controlsvertical) reverse and forward along the
// bottom-right.
void AddTouchPedals(eng::GameObject& panel);

}  // namespace scenes
