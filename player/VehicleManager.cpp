#include "player/VehicleManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Rigidbody.h"

const eng::ClassInfo& VehicleManager::StaticClass() {
  static const eng::ClassInfo info("VehicleManager",
                                   {
                                       eng::Op("selectoffvehicle", &VehicleManager::selectoffvehicle),
                                       eng::Op("selectonvehicle", &VehicleManager::selectonvehicle),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

void VehicleManager::setFrozen(bool frozen) {
  if (defaultVehicle < 0 || defaultVehicle >= static_cast<int>(ourvehicles.size()))
    throw eng::MissingReference("no vehicle at index " + std::to_string(defaultVehicle));
  eng::GameObject& car = *ourvehicles[static_cast<size_t>(defaultVehicle)];
  eng::Require(car.GetComponent<eng::Rigidbody>(), "the selected vehicle has no rigid body").setIsKinematic(frozen);
}

void VehicleManager::selectoffvehicle() { setFrozen(true); }
void VehicleManager::selectonvehicle() { setFrozen(false); }
