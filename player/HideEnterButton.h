#pragma once
// Leave zone around the same car. When the robot leaves it: both buttons
// hide, the enter zone re-arms, the car's vehicle controller and audio are
// switched off, and the zone deactivates itself.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HideEnterButton : public eng::Component {
  ENG_COMPONENT(HideEnterButton)
 public:
  eng::Ref<eng::GameObject> Entercarbutton, Exitcarbutton, Showenterbuttoncollider, Car;

  void OnTriggerExit(eng::Collider& other) override;
};
