#pragma once
// The finish body of a drive: on contact with the car "CarEmty" or
// "CarEmtyG4", once, the mission succeeds on the rate-us panel (the game
// marked paused): car panel, marker and exit button off, the icon gone 2 s
// later, the car stopped, and the finish switches itself off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Finish : public eng::Component {
  ENG_COMPONENT(Finish)
 public:
  eng::Ref<eng::GameObject> CarPanel;
  eng::Ref<eng::GameObject> mapicon;
  eng::Ref<eng::GameObject> checkpoint;
  eng::Ref<eng::GameObject> DiaRateus;
  eng::Ref<eng::GameObject> carexitButton;

  void OnCollisionEnter(const eng::Collision& collision) override;
};
