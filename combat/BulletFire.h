#pragma once
// The player's launcher in the shooting levels (the object "BulletFirePoint"
// under the craft tagged "Player"). One projectile flies at a time.
//
// Re-arm, every frame: when not armed and the game time is past nextAttack,
// it arms and nextAttack = now + attackRate (counted from the re-arm).
// Keys, every physics step: Space fires a missile, then C a bullet (so both
// in one step fire only the missile).
// Fire1 (bullet) / Fire2 (missile), only when armed and
// DestroyController::canPlayerAttack: a bullet fired as a slow-motion shot
// shows a firstbullef copy (0.1 down, 1 back) for 0.1 s; both flags clear;
// the hub's bullet or missile count drops by one (below zero too); its sound
// plays; a copy of the template leaves the launcher with zoomCamera's
// rotation at the launcher's forward x speed x the physics step; then
// CheckSlowMotion.
// CheckSlowMotion, when SlowMotionMissile::slowMotionSet: slowMotionActive;
// zoomCamera2 shown and the hub's zoom scroll at 0; the cameras of zoomCamera
// and "Main Camera" off; the hub's ClearUI; time scale 0.007; FirstView: 0.04
// s of game time later time scale 0.5, zoomCamera2 hidden and the camera on
// the projectile's first child on.
// Restore, every frame: when DestroyController::endSlowMotion, it clears it
// and TimeNormilization(3): 3 s of game time later time scale 1,
// slowMotionActive false, the main camera on, ShowUI, and the enemy's action
// camera (tankActionCamera, set by AssignGameObject) off.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"

class BulletFire : public eng::Component {
  ENG_COMPONENT(BulletFire)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> bulletPrefab, missilePrefab;
  eng::AudioClip FireAudio, bulletSound;
  float speed = 0.0f;
  eng::Ref<eng::GameObject> zoomCamera, zoomCamera2;
  eng::Ref<eng::GameObject> firstbullef;
  float attackRate = 1.0f;

  // A slow-motion shot is under way.
  static inline eng::Static<bool> slowMotionActive{false};

  // Run-time state.
  eng::Ref<eng::GameObject> MainCamera;
  eng::Ref<eng::Camera> tankActionCamera;
  bool canAttack = false;
  double nextAttack = 0.0;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void Fire1();
  void Fire2();
  void AssignGameObject(eng::Camera* camera);
  void CheckSlowMotion(eng::GameObject* projectile);
  eng::Routine FirstView(eng::GameObject* projectile);
  eng::Routine TimeNormilization(float delay);

 private:
  void fire(bool missile);
};
