#pragma once
// Sight of a patrolling robot. Every frame four rays leave the robot's
// position along its own axes: forward (`raydistance`), right (10), left (10)
// and back (`raydistance`). For each ray whose first hit is an object tagged
// "Player" (several may hit in one frame, each acting again): the robot's
// patrol and animator stop, it turns towards the player by a spherical step
// of frame time x `rotationSpeed`, and gun "Fire Enemy" fires. Nothing here
// calms it; EnemyFireoff does. `target` is the "Player" found at start.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Enemyraycast : public eng::Component {
  ENG_COMPONENT(Enemyraycast)
 public:
  // Scene-editor fields.
  int rotationSpeed = 0;
  float raydistance = 100.0f;
  // Run-time state.
  eng::Ref<eng::Transform> target;
  eng::Ref<eng::Transform> myTransform;

  void Awake() override;
  void Start() override;
  void Update() override;

  static constexpr float kSideRay = 10.0f;
};
