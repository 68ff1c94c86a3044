#pragma once
// A parked car the robot can take, built into a level that already holds the
// robot (tag "Player"), "Canvas", "Robotpanel", "CarPanel" and the vehicle
// manager (tag "VManager").
//
// "Car1" stands at `at` facing +z: rigid body (mass 1000, pinned until taken),
// box collider, vehicle controller and audio (off), its touch input
// Vechiclemmobileinputs (off), the robot pins (off) and ExitCarController
// (off). Below it the seated driver "DriverSeated" and the car body
// "Car1Body" (box off until the driver is out).
// Its door trigger "Car1_fight_target" (hidden until the enter zone picks it)
// stands 2 units right of the car with the spot "Car1DoorSpot"; the fist
// driver "Driver1_Fighter" (hidden) waits there to be pulled out, with his standing
// model "DriverStanding" and his minimap icon "DriverIcon".
// The enter zone "Car1Enter" (10 x 10, centred 4 units right and 2 back of
// the car) and the leave zone "Car1Leave" (24 x 24, hidden) hold the Enter
// and Exit buttons "Btn_EnterCar" and "Btn_ExitCar" (hidden, on the canvas),
// worked by Entercar on "CarButtons". The car camera "CarCamera" (hidden)
// follows the taken car. "CarPanel" gets the touch areas: steering
// (Controlshorizontal) left and right along the bottom-left, throttle
// (Controlsvertical) reverse and forward along the bottom-right.
#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

struct ParkedCar {
  eng::GameObject* car = nullptr;
  eng::GameObject* door = nullptr;
  eng::GameObject* driver = nullptr;
  eng::GameObject* enterZone = nullptr;
  eng::GameObject* leaveZone = nullptr;
  eng::GameObject* enterButton = nullptr;
  eng::GameObject* exitButton = nullptr;
  eng::GameObject* carCamera = nullptr;
};

// Returns an empty set when the level lacks one of the parts named above.
ParkedCar BuildParkedCar(eng::World& w, const eng::Vector3& at);

}  // namespace scenes
