#pragma once
// Two falls of the robot, each a trigger the player (tag "Player") enters:
// - falldown_water: `robot` plays "falling_idle" and `fallingdown_collider`
//   comes on;
// - falldown_water2: `robot` plays "falling_to_landing" and the trigger's
//   own object goes off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class falldown_water : public eng::Component {
  ENG_COMPONENT(falldown_water)
 public:
  eng::Ref<eng::GameObject> robot, fallingdown_collider;

  void OnTriggerEnter(eng::Collider& other) override;
};

class falldown_water2 : public eng::Component {
  ENG_COMPONENT(falldown_water2)
 public:
  eng::Ref<eng::GameObject> robot;

  void OnTriggerEnter(eng::Collider& other) override;
};
