#pragma once
// Builders of the armed enemy robots and the SWAT man of the city levels.
//
// Robot N (1..6) "EnemyRobotN", tagged "enemyRobot" (N = 1) or
// "enemyRobotN", stands with its body's centre 1 unit above `at` (so its
// sight rays run at chest height): an animator (bools "shot", "death",
// "walk"), a rigid body (rotation frozen), its capsule, the patrol (on with
// a path; the follower moves in 3D, so its points stand 1 unit up), lookatplayer on the player and lookatcar on `car` (both off), and
// Enemyrobothealthbar. Below it: the gun "shotspawn" (tag "EnemyN_hit_fire",
// or "Fire Enemy" for a sight robot) with its Mover (off, firing `shot`
// with the muzzle flash "flash") and a lookatplayer (off); "FireCollider";
// "MinimapIcon" (MakeMapobject on `icon`, when given); the hidden bar
// "HealthBar" with its full image. A sight robot also carries Enemyraycast.
//
// The SWAT man "SwatMan" (tag "enemy1") has its walk animator, lookatplayer
// (off) and below it the firing model "FireSwat" (tag "fire_swat1", its
// animator off) and the gun "SwatGun" (tag "Enemy1_hit_fire", Mover off).
#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
class Transform;
class Image;
class Animator;
}  // namespace eng
class CharterScript;
class lookatplayer;
class lookatcar;
class Mover;
class Enemyrobothealthbar;

namespace scenes {

struct EnemyRobotSetup {
  int number = 2;  // 1..6
  bool sight = false;
  eng::Vector3 at;
  float yaw = 0.0f;
  eng::Transform* player = nullptr;
  eng::Transform* car = nullptr;
  eng::GameObject* path = nullptr;
  eng::Image* icon = nullptr;
  eng::GameObject* shot = nullptr;
};

struct EnemyRobot {
  eng::GameObject* body = nullptr;
  eng::GameObject* gun = nullptr;
  eng::GameObject* bar = nullptr;
  eng::GameObject* fireCollider = nullptr;
  eng::GameObject* iconHolder = nullptr;
  eng::Animator* anim = nullptr;
  CharterScript* patrol = nullptr;
  lookatplayer* look = nullptr;
  lookatcar* lookCar = nullptr;
  Mover* gunMover = nullptr;
  lookatplayer* gunLook = nullptr;
  Enemyrobothealthbar* health = nullptr;
  eng::Image* barImage = nullptr;
};

EnemyRobot BuildEnemyRobot(eng::World& w, const EnemyRobotSetup& setup);

struct SwatMan {
  eng::GameObject* body = nullptr;
  eng::GameObject* fireModel = nullptr;
  eng::GameObject* gun = nullptr;
  eng::Animator* walk = nullptr;
  eng::Animator* firing = nullptr;
  lookatplayer* look = nullptr;
  Mover* gunMover = nullptr;
};

SwatMan BuildSwatMan(eng::World& w, const eng::Vector3& at, float yaw, eng::Transform* player, eng::GameObject* shot);

}  // namespace scenes
