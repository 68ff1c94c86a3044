#pragma once
// The player's side of a shooting level, on the level scaffold (its "Main
// Camera" gets a camera and the shooting counters):
// - the craft (tag "Player"): a gravity-free rigid body with a box 2 x 1.5 x
//   4, HurdleDetection with its bar "CraftHealthBar", an audio source, the
//   hidden "Fire" and "Explosion";
// - under it, 3.5 ahead of its centre (clear of its box), the launcher
//   "BulletFirePoint" (BulletFire, its own audio source) and the aim "Aim"
//   (SlowMotionMissile), both along the craft's forward; the zoom cameras
//   "ZoomCamera" (on) and "ZoomCamera2" (hidden);
// - the templates "Bullet" and "Missile" (tagged so, a ride-along camera
//   off on the first child, DestroyController with the "ShotExplosion"), and
//   the muzzle copy "MuzzleFlash";
// - in "GameControls": "BulletButton" (Fire1), "MissileButton" (Fire2),
//   "LiftButton" (OnRefreshBtn), "HealthButton" (the hub's health panel);
//   in the health panel "DiagetHealth": "_25Health", "_50Health",
//   "_75Health", "_1Health" (the refills);
// - the water "Daylight Water" whose top is 10 below the craft.
#include <string>

#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng
class BulletFire;
class HurdleDetection;

namespace scenes {

struct LevelParts;

struct ShootingCraft {
  eng::GameObject* craft = nullptr;
  eng::GameObject* launcher = nullptr;
  eng::GameObject* aim = nullptr;
  BulletFire* fire = nullptr;
  HurdleDetection* hurdles = nullptr;
};

// Projectile speed factor: velocity = forward x kShotSpeed x the physics step
// (40 a second at 0.02 s).
inline constexpr float kShotSpeed = 2000.0f;

ShootingCraft BuildShootingCraft(eng::World& w, const LevelParts& level, const std::string& name,
                                 const eng::Vector3& at);

// A "Dolar" pickup (a 1-unit box) at `at`.
eng::GameObject& PlaceDolar(eng::World& w, const eng::Vector3& at);

}  // namespace scenes
