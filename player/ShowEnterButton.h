#pragma once
// Enter zone around a parked car. When the robot enters it: the car's door
// trigger becomes NavTarget::TargetDoor, the player's goal follower is aimed
// at targetdoorT (not switched on), the leave zone and the Enter button show,
// and the zone deactivates itself until the leave zone re-arms it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ShowEnterButton : public eng::Component {
  ENG_COMPONENT(ShowEnterButton)
 public:
  eng::Ref<eng::GameObject> Entercarbutton, targetdoor, HideButtoncollider;
  eng::Ref<eng::Transform> targetdoorT;

  void OnTriggerEnter(eng::Collider& other) override;
};
