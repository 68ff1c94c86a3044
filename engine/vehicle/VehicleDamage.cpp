/*
 * Clears the damage and counts repairs, started by the repair key when that is enabled or by the
 * registered Repair operation.
 */
#include "engine/vehicle/VehicleDamage.h"

#include "engine/input/Input.h"

namespace eng {

const ClassInfo& VehicleDamage::StaticClass() {
  static const ClassInfo info("VehicleDamage", {Op("Repair", &VehicleDamage::Repair)}, &Component::StaticClass());
  return info;
}

void VehicleDamage::Update() {
  if (enableRepairKey && Input::GetKeyDown(repairKey)) Repair();
}

void VehicleDamage::Repair() {
  damage = 0.0f;
  ++repairs_;
}

}  // namespace eng
