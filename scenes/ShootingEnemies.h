#pragma once
// The enemies of a shooting level. Each is a kinematic body with
// EnemyController (health bar on its child "HealthBar", 1 full; a missile
// takes 0.5, a bullet 0.3), MoveTowards on its own waypoint path (moving at
// start, so they stand still until the level cut-scene has started the
// mission), its "ActionCamera" (camera off), "Explosion" and "Fire" (hidden).
// - EnemyCraft (tag "opponent"): a 3 x 2 x 5 box; at its path's end it stops
//   and shows its children 3 and 4, "Turret" and "TurretFlash".
// - EnemyGunman (named "gangester", tag "gangester"): a 1 x 2 x 1 box with the
//   clips "walk", "shoot" and "death", Lookat on the player (off), and his
//   gun "Gun" under "Body"/"Arm", over his head (hidden until his path's
//   end; it is its own fire point).
// - EnemyHeli (tag "opponent", HeliEnemyAI): a 3 x 2 x 6 box; its first
//   child is its gun "HeliGun" under its body (hidden until it engages), so
//   it flies above the craft it fires at; children 3 and 4
//   are "Rotor" and "Searchlight".
// Guns fire the level's "EnemyShot" (tag "Bullet", gone on its first
// contact) at 30 a second.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

enum class ShootingEnemyKind { Craft, Gunman, Heli };

struct ShootingEnemySetup {
  ShootingEnemyKind kind = ShootingEnemyKind::Craft;
  std::string name;  // the craft and helicopter names; a gunman is always "gangester"
  std::vector<eng::Vector3> path;  // the first point is where it stands at start
  float speed = 5.0f;
  float range = 60.0f;      // gun range
  float attackRate = 5.0f;  // seconds between shots
};

struct ShootingEnemy {
  eng::GameObject* body = nullptr;
  eng::GameObject* gun = nullptr;  // null for a craft
};

// The enemies' shot template, once per level.
eng::GameObject& BuildShootingEnemyShot(eng::World& w);

ShootingEnemy PlaceShootingEnemy(eng::World& w, const ShootingEnemySetup& setup, eng::GameObject& player,
                                 eng::GameObject& shot);

}  // namespace scenes
