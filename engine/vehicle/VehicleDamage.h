#pragma once
// Damage state of a car. While enableRepairKey is set (and the component is
// on), a press of repairKey repairs it in that frame's Update.
#include <string>

#include "engine/core/Component.h"

namespace eng {

class VehicleDamage : public Component {
  ENG_COMPONENT(VehicleDamage)
 public:
  bool enableRepairKey = false;
  std::string repairKey = "R";
  // 0 intact .. 1 wrecked.
  float damage = 0.0f;

  void Update() override;
  void Repair();
  int repairs() const { return repairs_; }

 private:
  int repairs_ = 0;
};

}  // namespace eng
