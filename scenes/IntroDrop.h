#pragma once
// The level's car dropping in by parachute at the start, built into a level
// that holds "PlayerCar" (resting on the ground) and "Canvas".
//
// The car is lifted `height` units and falls with mass 8 and its rotation
// frozen under its shown parachute "Parachute1". Round its resting place
// stands the landing volume "CarLanding" (a box trigger 8 x 2 x 8 on the
// ground, Carmassreverse, its Parachutecamrotator off at 0.5 degrees a frame)
// with the camera target "Rotatecam" 12 units behind and 5 up; the start
// dialog "DropStartDialog" (hidden, on the canvas) shows 12 s after the
// landing.
namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

struct IntroDrop {
  eng::GameObject* car = nullptr;
  eng::GameObject* parachute = nullptr;
  eng::GameObject* landing = nullptr;
  eng::GameObject* startDialog = nullptr;
};

// Returns an empty set without the car or the canvas.
IntroDrop BuildIntroDrop(eng::World& w, float height = 30.0f);

}  // namespace scenes
