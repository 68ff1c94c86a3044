/*
 * Compares the body's game object by address with the car in NavTarget::Car, then with two
 * vehicles from the tagged manager; without a manager only the first test can succeed.
 */
#include "missions/PlayerVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "player/NavTarget.h"
#include "player/VehicleManager.h"

bool IsPlayerVehicle(const eng::Rigidbody* body) {
  if (!body) return false;
  const eng::GameObject* owner = &body->gameObject();
  if (NavTarget::Car.get().get() == owner) return true;
  eng::GameObject* vm = eng::GameObject::FindWithTag("VManager");
  auto* manager = vm ? vm->GetComponent<VehicleManager>() : nullptr;
  if (!manager) return false;
  if (eng::VehicleController* current = manager->currentVehicle(); current && &current->gameObject() == owner)
    return true;
  // The index is range-checked before use, so a negative or too large defaultVehicle means no
  // match.
  const int kept = manager->defaultVehicle;
  return kept >= 0 && kept < static_cast<int>(manager->ourvehicles.size()) &&
         manager->ourvehicles[static_cast<size_t>(kept)].get() == owner;
}
