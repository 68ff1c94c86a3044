/*
 * Adds a drivable car to a level and enters its controller in the vehicle manager's list. Each
 * call reduces that list to its distinct cars, appends the new one and writes it out again with
 * repeats, so calls can follow one another in any number. The manager has to be in the level
 * before the first call.
 */
#include "scenes/MissionCar.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "player/Controlshorizontal.h"
#include "player/Controlsvertical.h"
#include "player/Vechiclemmobileinputs.h"
#include "player/VehicleManager.h"

namespace scenes {

// The squares are 200 pixels wide and end at 520 + 200 = 720, the bottom edge; steering fills x 0
// to 400 and throttle x 880 to 1280.
void AddTouchPedals(eng::GameObject& panel) {
  auto* steer = panel.AddComponent<Controlshorizontal>();
  steer->LeftRect = {0.0f, 520.0f, 200.0f, 200.0f};
  steer->RightRect = {200.0f, 520.0f, 200.0f, 200.0f};
  auto* throttle = panel.AddComponent<Controlsvertical>();
  throttle->LeftRect = {880.0f, 520.0f, 200.0f, 200.0f};
  throttle->RightRect = {1080.0f, 520.0f, 200.0f, 200.0f};
}

eng::GameObject* BuildMissionCar(eng::World& w, const std::string& name, const eng::Vector3& at) {
  eng::GameObject* vm = w.FindWithTag("VManager");
  auto* manager = vm ? vm->GetComponent<VehicleManager>() : nullptr;
  // Leaves before anything is created, so a level without a manager stays unchanged.
  if (!manager) return nullptr;
  if (!w.Find("DrivePedals")) AddTouchPedals(w.CreateObject("DrivePedals"));
  eng::GameObject& car = w.CreateObject(name);
  car.transform().setPosition(at);
  auto* body = car.AddComponent<eng::Rigidbody>();
  body->setMass(1000.0f);
  body->setConstraints(eng::kFreezeRotationX | eng::kFreezeRotationZ);
  car.AddComponent<eng::BoxCollider>()->setSize({2.0f, 1.0f, 4.0f});
  auto* controller = car.AddComponent<eng::VehicleController>();
  car.AddComponent<Vechiclemmobileinputs>()->setEnabled(false);
  // Every mission group's slot (SelectedPlayer 0..3) holds a mission car:
  // the cars in the order they came, repeated.
  std::vector<eng::Ref<eng::VehicleController>> cars;
  // Drops the repeats of an earlier call: A A A A comes back as A.
  for (const auto& v : manager->vehicles)
    if (std::find(cars.begin(), cars.end(), v) == cars.end()) cars.push_back(v);
  cars.emplace_back(controller);
  manager->vehicles.clear();
  // After A the list is A A A A, after B it is A B A B, after C it is A B C A; a fifth car makes
  // it five long. The new controller is already in `cars`, so the modulo never divides by zero.
  for (size_t k = 0; k < std::max<size_t>(cars.size(), 4); ++k) manager->vehicles.push_back(cars[k % cars.size()]);
  return &car;
}

}  // namespace scenes
