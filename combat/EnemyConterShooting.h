#pragma once
// An enemy's gun in the shooting levels. It serves the enemy found on its
// nearest ancestor that has an EnemyController (a gunman's gun sits three
// levels down, a helicopter's one level down); a gun without one does
// nothing. While that enemy lives, each physics step with the player within
// `distance` (strictly) and the game time past nextAttack: nextAttack moves
// attackRate on, EnemyFirePoint turns to the player, FireAudio plays once on
// the gun's audio source, and a copy of bulletPrefab leaves the gun's position
// with the gun's rotation at the gun's forward x speed x the physics step.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class EnemyController;

class EnemyConterShooting : public eng::Component {
  ENG_COMPONENT(EnemyConterShooting)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> player;
  float distance = 0.0f;
  float speed = 0.0f;
  eng::Ref<eng::GameObject> EnemyFirePoint;
  eng::AudioClip FireAudio;
  eng::Ref<eng::GameObject> bulletPrefab;
  float attackRate = 5.0f;

  // Run-time state: game time of the next allowed shot.
  double nextAttack = 0.0;

  void FixedUpdate() override;

  // The enemy this gun serves, or null.
  EnemyController* owner() const;
};
