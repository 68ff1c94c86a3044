#pragma once
// The laser weapon of the laser level; it aims straight up in the 2D world.
//
// - A press of the primary pointer while `canFire` sets the animator bool
//   "startLaser" and locks the trigger for `rayDuration` + 2 s
//   (`enableFiring`). The scene opens the beam with `actvieLaser` (the firing
//   animation's event); the beam closes `rayDuration` s later
//   (`deactiveLaser`, which also clears "startLaser").
// - Each frame the beam is open: a 2D ray from `rayBeginPos` up, of
//   `maxLaserSize`, against `enemyHitLayer`; the melt effect sits at the
//   origin, under the weapon. Nothing hit: the line grows to full length in a
//   third of `lerpTime` and the glow marker rides towards its end. A hit: the
//   line ends at the hit point, the glow marker sits at hit distance x 4.35,
//   the hit effect follows the point, and a target tagged "Enemy" takes
//   `laserDamage` through its EnemyHealth.
// - Each frame it is closed: both effects go, the line shrinks back to its
//   origin and switches off once 0.3 long or less; the glow marker hides.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/LineRenderer.h"

class LaserBeam : public eng::Component {
  ENG_COMPONENT(LaserBeam)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Transform> rayBeginPos;
  int enemyHitLayer = ~0;
  float maxLaserSize = 0.0f;
  float laserGlowMultiplier = 0.0f;
  eng::Ref<eng::GameObject> laserHitEmitter, laserMeltEmitter;
  int laserDamage = 0;
  float rayDuration = 0.0f;
  eng::Ref<eng::Transform> laserGlow;
  // Run-time state.
  bool laserOn = false;
  bool canFire = true;
  eng::Ref<eng::LineRenderer> lineRenderer;
  eng::Ref<eng::Animator> theAnimator;
  float length = 0.0f;
  float lerpTime = 1.0f;
  float currentLerpTime = 0.0f;
  eng::Ref<eng::GameObject> hitParticle, meltParticle;
  eng::Vector2 endPos;

  void Awake() override;
  void Start() override;
  void Update() override;

  void actvieLaser();
  void deactiveLaser();
  void enableFiring();

  static constexpr float kGlowPerUnit = 4.35f;
  static constexpr float kRetracted = 0.3f;

 private:
  void open();
  void close();
  void advanceLerp();
  void placeGlow(float localY);
};
