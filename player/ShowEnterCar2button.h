#pragma once
// Zone that hides enterCarButton when the robot enters it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShowEnterCar2button : public eng::Component {
  ENG_COMPONENT(ShowEnterCar2button)
 public:
  eng::Ref<eng::GameObject> enterCarButton;

  void OnTriggerEnter(eng::Collider& other) override;
};
