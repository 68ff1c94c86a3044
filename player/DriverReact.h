#pragma once
// Older door component. Touching the robot shows targetdoor, logs "Player
// Collide" and shows the Enter button; Entercar starts the player's run and
// switches on its goal follower and navigation agent.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DriverReact : public eng::Component {
  ENG_COMPONENT(DriverReact)
 public:
  eng::Ref<eng::GameObject> Entercarbutton, targetdoor;

  void OnCollisionEnter(const eng::Collision& c) override;
  void Entercar();
};
