/*
 * Builds the cut-scene's car, its two riders and the follow camera, and returns the car. Car and
 * riders follow waypoint paths with the same MoveTowards component; the riders are set moving
 * here, while the car's `isMove` is left at its default.
 */
#include "scenes/CutSceneRide.h"

#include <string>

#include "combat/MoveTowards.h"
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "player/SmoothFollow.h"
#include "scenes/Gangsters.h"
#include "scenes/SceneObjects.h"

namespace scenes {
namespace {
constexpr float kCarSpeed = 8.0f;
constexpr float kRiderSpeed = 5.0f;

}  // namespace

eng::GameObject& BuildCutSceneRide(eng::World& w, eng::GameObject& camera) {
  eng::GameObject& car = w.CreateObject("CutSceneCar");
  car.setTag("AnimatedCar");
  car.transform().setPosition({0, 0, -20});
  car.AddComponent<eng::Animation>()->AddClip("Car1", 2.0f);
  auto* drive = car.AddComponent<MoveTowards>();
  drive->MovingPoints = &BuildWaypointPath(w, "CarPath", {{0, 0, -12}, {0, 0, -4}, {0, 0, 4}, {0, 0, 10}}).transform();
  drive->moveSpeed = kCarSpeed;
  // Matches the two riders built in the loop below, so change both together.
  drive->maxGangesterRide = 2;
  drive->Explosion = &w.CreateObject("CarExplosion");
  drive->Explosion->transform().setPosition({6, 0, -4});
  drive->Explosion->SetActive(false);
  AddChild(w, "ActionCamera", car, false).AddComponent<eng::Camera>();

  // The sign picks the side: -1 is Rider1, going from x = -3 to -1, and +1 is Rider2, going from 3
  // to 1.
  for (const float side : {-1.0f, 1.0f}) {
    const std::string name = side < 0 ? "Rider1" : "Rider2";
    eng::GameObject& rider = w.CreateObject(name, &car.transform());
    rider.setTag("AnimatedGangester");
    // This is a world position although the rider is the car's child, so z = -20 puts him level
    // with the car.
    rider.transform().setPosition({3.0f * side, 0, -20});
    auto* walk = rider.AddComponent<MoveTowards>();
    walk->MovingPoints = &BuildWaypointPath(w, name + "Path", {{1.0f * side, 0, -20}}).transform();
    walk->moveSpeed = kRiderSpeed;
    walk->isMove = true;
  }

  auto* follow = camera.AddComponent<SmoothFollow>();
  follow->target = &car.transform();
  // Its target is already set to the car, so whatever starts the following has only to enable it.
  follow->setEnabled(false);
  return car;
}

}  // namespace scenes
