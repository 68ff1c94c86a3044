/*
 * Adds a figure, its collider and a hidden car beneath the player, then a volume whose RobotOnHit
 * links them for one row. The player and its driving panel must be in the level first.
 */
#include "scenes/SwapPoint.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "player/RobotOnHit.h"
#include "player/ThirdPersonPlayerControl.h"
#include "scenes/CityStreets.h"
#include "scenes/PlayerRobot.h"

namespace scenes {

SwapPoint BuildSwapPoint(eng::World& w, int row, const eng::Vector3& at) {
  SwapPoint p;
  eng::GameObject* player = w.FindWithTag("Player");
  auto* control = player ? player->GetComponent<ThirdPersonPlayerControl>() : nullptr;
  // All checks run before anything is created, so a failed call leaves the world unchanged and
  // returns null pointers. The row limit also keeps the indexing below inside its three slots.
  if (!control || !control->CarPanel || row < 1 || row > 3) return p;
  const std::string k = std::to_string(row);

  p.figure = &w.CreateObject("robot" + k, &player->transform());
  p.collider = &w.CreateObject("Collider" + k, &p.figure->transform());
  p.collider->AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  auto* box = p.collider->AddComponent<eng::BoxCollider>();
  box->setSize({1.0f, 1.6f, 1.0f});
  box->setIsTrigger(true);  // it must not push the robot it rides on
  p.car = &w.CreateObject("car" + k, &player->transform());
  p.car->SetActive(false);

  p.volume = &BuildTriggerBox(w, "SwapPoint" + k, at, {4.0f, 4.0f, 2.0f});
  p.volume->setLayer(kSwapVolumeLayer);
  eng::Physics::IgnoreLayerCollision(kSwapVolumeLayer, kPlayerLayer);
  auto* swap = p.volume->AddComponent<RobotOnHit>();
  swap->MobileInputControlPanel = control->CarPanel;
  // Only the slots of this row are filled: row 2 sets car2 and robot2 and leaves the others as
  // they were.
  eng::Ref<eng::GameObject>* cars[] = {&swap->car1, &swap->car2, &swap->car3};
  eng::Ref<eng::GameObject>* robots[] = {&swap->robot1, &swap->robot2, &swap->robot3};
  *cars[row - 1] = p.car;
  *robots[row - 1] = p.figure;
  return p;
}

}  // namespace scenes
