#pragma once
// Swap volume: a robot figure's "Collider1" .. "Collider3" touching it shows
// car1 .. car3 in place of robot1 .. robot3, and the volume removes itself
// in the level of build index 10, 9 or 8 respectively. Any collider that
// enters is deactivated and the driving controls show.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class RobotOnHit : public eng::Component {
  ENG_COMPONENT(RobotOnHit)
 public:
  eng::Ref<eng::GameObject> MobileInputControlPanel, car1, car2, car3, robot1, robot2, robot3;

  void OnTriggerEnter(eng::Collider& other) override;
};
