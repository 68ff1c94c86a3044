#pragma once
// Projectiles and effects that scenes put on their own shots and wrecks.
//
// - Bullet: flies along its own forward at 0.8 units/s and destroys itself
//   once more than 2 s of real time have passed since its start.
// - BulletDestroy: on contact logs "Player col name=<name>" and
//   "player tag=<tag>"; an object tagged "char_shadow_child", "Player",
//   "Gangster1_Fire" or "Gangster2_Fire" gets `blood` at the first contact
//   point (turned from up to the contact normal, gone 1 s later), an object
//   named "Car1_fire" the same with `explosion`; then the shot destroys
//   itself.
// - DestroyByBoundary: a collider leaving its volume is destroyed.
// - DestroyByContact: a collider entering its volume logs "hello" and
//   "other.tag=<tag>"; one tagged "Boundary" changes nothing. Any other:
//   `Explosions` at its own pose; a "Player" is logged by name, gets
//   `PlayerExplosions` at its pose and is destroyed; then it destroys itself.
// - DestroyByTime: destroys itself `LifeTime` s after its start.
// - RandomRotator: at start its body spins at a random vector inside the
//   unit sphere x `Tumble`.
// - CameraFacingBillBoard: every frame faces the way `main_Camera` faces,
//   with the camera's up.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class Bullet : public eng::Component {
  ENG_COMPONENT(Bullet)
 public:
  // Run-time state: the real time at start.
  double startTime = 0.0;

  void Start() override;
  void Update() override;

  static constexpr float kSpeed = 0.8f;
  static constexpr double kLife = 2.0;
};

class BulletDestroy : public eng::Component {
  ENG_COMPONENT(BulletDestroy)
 public:
  eng::Ref<eng::GameObject> blood, explosion;
  void OnCollisionEnter(const eng::Collision& collision) override;
};

class DestroyByBoundary : public eng::Component {
  ENG_COMPONENT(DestroyByBoundary)
 public:
  void OnTriggerExit(eng::Collider& other) override;
};

class DestroyByContact : public eng::Component {
  ENG_COMPONENT(DestroyByContact)
 public:
  eng::Ref<eng::GameObject> Explosions, PlayerExplosions;
  void OnTriggerEnter(eng::Collider& other) override;
};

class DestroyByTime : public eng::Component {
  ENG_COMPONENT(DestroyByTime)
 public:
  float LifeTime = 0.0f;
  void Start() override;
};

class RandomRotator : public eng::Component {
  ENG_COMPONENT(RandomRotator)
 public:
  float Tumble = 0.0f;
  void Start() override;
};

class CameraFacingBillBoard : public eng::Component {
  ENG_COMPONENT(CameraFacingBillBoard)
 public:
  eng::Ref<eng::Camera> main_Camera;
  void Update() override;
};
