#pragma once
// Small scene weapons. None is called by other code; the scenes wire them.
//
// - TurretController: `nextFire` grows by the frame time every frame; while
//   the primary pointer is held and `nextFire` is above `delay`, it resets to
//   0 and a copy of `rocket` leaves spawn point `rocketIndex` (the template's
//   own rotation), pushed by world-left x `rocketSpeed` x frame time; the
//   index is logged and steps on, wrapping after 16 shots, or after the
//   list's length when it is shorter. An empty list fires nothing.
// - GunController: `fireTime` grows by the frame time; while the pointer is
//   held and `fireTime` is above `delay`, it resets and a shot plays `shoot`
//   once on `audio`, shows `FireParticle` and lights `fireLight`; every frame
//   with `fireTime` >= `delay` x `effectsDisplayTime` hides both again.
// - RayCasthit: while enabled, each time the game time passes `nextfire`
//   (then `nextfire` = time + `firerate`) a copy of `bolt` leaves `gunend`
//   with its rotation, its own audio source plays and `laserline`'s first
//   point moves to `gunend`.
// - PlayerController (a ship on the ground plane): while the input button
//   "Fire1" is held, a copy of `Shots` leaves `ShotSpawn` each time the game
//   time passes `NextFrame` (then + `FireRate`), with its audio. Each physics
//   step: velocity = (axis "Horizontal", 0, axis "Vertical") x `Speed`; the
//   position clamped to `Xmin`..`Xmax` and `Zmin`..`Zmax` at height 0; a roll
//   of -`tilt` x velocity x degrees about the forward axis.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"

class TurretController : public eng::Component {
  ENG_COMPONENT(TurretController)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Rigidbody> rocket;
  std::vector<eng::Ref<eng::Transform>> rocketSpawn;
  float rocketSpeed = 0.0f;
  float delay = 1.0f;
  // Run-time state.
  float nextFire = 0.0f;
  int rocketIndex = 0;

  void Update() override;

  static constexpr int kSpawnCycle = 16;
};

class GunController : public eng::Component {
  ENG_COMPONENT(GunController)
 public:
  // Scene-editor fields.
  eng::AudioClip shoot;
  eng::Ref<eng::AudioSource> audio;
  eng::Ref<eng::GameObject> FireParticle;
  eng::Ref<eng::Light> fireLight;
  float delay = 0.0f;
  float effectsDisplayTime = 0.2f;
  // Run-time state.
  float fireTime = 0.0f;

  void Update() override;
};

class RayCasthit : public eng::Component {
  ENG_COMPONENT(RayCasthit)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> bolt;
  eng::Ref<eng::Transform> gunend;
  eng::Ref<eng::LineRenderer> laserline;
  float firerate = 0.25f;
  // Run-time state.
  double nextfire = 0.0;

  void Update() override;
};

class PlayerController : public eng::Component {
  ENG_COMPONENT(PlayerController)
 public:
  // Scene-editor fields.
  float Speed = 0.0f;
  float tilt = 0.0f;
  float Xmin = 0.0f, Xmax = 0.0f, Zmin = 0.0f, Zmax = 0.0f;
  eng::Ref<eng::GameObject> Shots;
  eng::Ref<eng::Transform> ShotSpawn;
  float FireRate = 0.0f;
  // Run-time state.
  double NextFrame = 0.0;

  void Update() override;
  void FixedUpdate() override;
};
