#pragma once
// An enemy helicopter of the shooting levels, with its MoveTowards and
// EnemyController; its first child holds its gun (EnemyConterShooting).
// Start: the gun's shooting goes off; target = the object tagged "Player".
// Every frame: with the player `lookAtRange` or nearer it stops, turns to the
// player and attacks, otherwise it moves on; once hit (health below 1) it
// attacks, turns and stays put wherever the player is. Turning slerps towards
// the player by frame time x 6; attacking shows the first child and switches
// its gun on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class HeliEnemyAI : public eng::Component {
  ENG_COMPONENT(HeliEnemyAI)
 public:
  // Scene-editor field.
  float lookAtRange = 20.0f;
  // Found when the scene starts.
  eng::Ref<eng::Transform> target;

  void Start() override;
  void Update() override;
  void LookAt();
  void Attack();
};
