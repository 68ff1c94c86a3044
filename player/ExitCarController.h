#pragma once
// On a drivable car during an empty-car ride: every frame the Exit button
// hides when the squared speed of the car's body is above 10 and shows when
// it is below 10 (exactly 10 keeps it as it was).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ExitCarController : public eng::Component {
  ENG_COMPONENT(ExitCarController)
 public:
  eng::Ref<eng::GameObject> Exitcarbutton;

  void Update() override;
};
