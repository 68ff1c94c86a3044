#pragma once
// Health and death of a shooting-level enemy: a craft ("opponent"), a gunman
// ("gangester") or a helicopter. Its health is the fill of EnemyHealthBar
// (1 when the scene starts).
//
// A contact with a "Missile" or "Bullet" (the tag as the step saw it) of a
// live enemy takes MissileDamage or BulletDamage off the fill; other contacts
// are ignored. When the fill reaches 0 the enemy dies once:
// - isDead, retagged "Untagged" (aim rays and projectiles then treat it as
//   scenery);
// - an object named "gangester": hiteffect copy 0.5 above it for 1 s, "death"
//   cross-fade, deathSound, its Lookat off, pitch 0;
// - the camera of "Main Camera" off and the hub's ClearUI; its own
//   "ActionCamera" camera on, its "Explosion" shown;
// - time scale 0.5; 2 s of game time later (TimeNormalization) time scale 1,
//   the main camera on, ShowUI, and its own action camera off;
// - "HealthBar" hidden, "Fire" shown, its MoveTowards off;
// - 100 more "Cash" saved and 100 more GameController::Coins.
// A missing "ActionCamera" or "HealthBar" stops the death at that step.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"

class EnemyController : public eng::Component {
  ENG_COMPONENT(EnemyController)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Image> EnemyHealthBar;
  float MissileDamage = 0.5f;
  float BulletDamage = 0.3f;
  eng::AudioClip deathSound;
  eng::Ref<eng::GameObject> hiteffect;

  // Run-time state.
  bool isDead = false;

  void Start() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  eng::Routine TimeNormalization(float delay);

  float health() const { return EnemyHealthBar ? EnemyHealthBar->fillAmount() : 0.0f; }

 private:
  void die();
};
