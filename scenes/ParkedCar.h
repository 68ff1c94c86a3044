#pragma once
// A parked car the robot can take, built into a level that already holds the
// robot (tag "Player"), "Canvas", "Robotpanel", "CarPanel" and the vehicle
// manager (tag "VManager").
//
// The car (default "Car1") stands at `at` facing +z: rigid body (mass 1000,
// pinned until taken), box collider, vehicle controller and audio (off), its
// touch input Vechiclemmobileinputs (off), the robot pins (off) and
// ExitCarController (off). Below it the seated driver "DriverSeated" and the
// car body "<car>Body" (box off until the driver is out).
// Its door trigger (hidden until the enter zone picks it), named by the
// driver it holds ("Car1_fire_target", "Car1_fight_target",
// "Car1_Axeman_target", "Car1_Stickman_target", "Car1_Empty_target"), stands
// 2 units right of the car with the spot "<car>DoorSpot". A driver (hidden)
// waits there to be pulled out, with his standing model "DriverStanding" and
// his minimap icon "DriverIcon": the fist driver "Driver1_Fighter"; the gun
// driver "Driver1_Gunman" (his gun fires `shot`), the axe driver
// "Driver1_Axeman" and the stick driver "Driver1_Stickman", gangster
// bodies of number 4 (scenes/Gangsters.h) whose weapon he holds out.
// Drivers are on kCarDriverLayer and the car on kParkedCarLayer, which do not
// meet: a driver chasing his car after the takeover cannot shove it.
// The enter zone "<car>Enter" (10 x 10, centred 4 units right and 2 back of
// the car) and the leave zone "<car>Leave" (24 x 24, hidden) hold the Enter
// and Exit buttons "Btn_EnterCar" and "Btn_ExitCar" (hidden, on the canvas),
// worked by Entercar on "CarButtons". The car camera "CarCamera" (hidden)
// follows the taken car. "CarPanel" gets the touch areas: steering
// (Controlshorizontal) left and right along the bottom-left, throttle
// (Controlsvertical) reverse and forward along the bottom-right. The
// buttons, camera and touch areas are built once per level.
#include <string>

#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

inline constexpr int kParkedCarLayer = 12;
inline constexpr int kCarDriverLayer = 13;

enum class CarDriver { Gun, Fist, Axe, Stick, Empty };

struct ParkedCarSetup {
  eng::Vector3 at;
  CarDriver driver = CarDriver::Fist;
  std::string name = "Car1";
  eng::GameObject* shot = nullptr;  // the gun driver's shot template
};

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
ParkedCar BuildParkedCar(eng::World& w, const ParkedCarSetup& setup);
inline ParkedCar BuildParkedCar(eng::World& w, const eng::Vector3& at) { return BuildParkedCar(w, ParkedCarSetup{at}); }

}  // namespace scenes
