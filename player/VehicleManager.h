#pragma once
// The scene's vehicle manager, on the object tagged "VManager".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VehicleManager : public eng::Component {
  ENG_COMPONENT(VehicleManager)
 public:
  std::vector<eng::Ref<eng::GameObject>> ourvehicles;
  int defaultVehicle = 0;

  // The rigid body of the selected vehicle becomes kinematic (frozen in place).
  void selectoffvehicle();
  // That rigid body becomes non-kinematic again.
  void selectonvehicle();

 private:
  void setFrozen(bool frozen);
};
