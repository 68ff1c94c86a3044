#pragma once
// Zone that shows targetdoor when the robot enters it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShowPlayerTargetDoor : public eng::Component {
  ENG_COMPONENT(ShowPlayerTargetDoor)
 public:
  eng::Ref<eng::GameObject> targetdoor;

  void OnTriggerEnter(eng::Collider& other) override;
};
