/*
 * Builds the shared enemy shot and the enemies that use it: craft, gunmen and helicopters.
 * BuildShootingEnemyShot runs first, because its shot is passed to each placement and its holder
 * also takes the gunmen's hit effect. PlaceShootingEnemy sets up the body for the chosen kind and
 * calls Common partway through, so that some children come before the common ones and others
 * after. That child order is part of the result and should be kept.
 */
#include "scenes/ShootingEnemies.h"

#include "combat/EnemyConterShooting.h"
#include "combat/EnemyController.h"
#include "combat/HeliEnemyAI.h"
#include "combat/HitEffects.h"
#include "combat/MoveTowards.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "missions/LookAtComponents.h"
#include "scenes/Gangsters.h"
#include "scenes/SceneObjects.h"

namespace scenes {
namespace {
constexpr float kEnemyShotSpeed = 1500.0f;  // 30 a second at the 0.02 s step

eng::GameObject& Gun(eng::World& w, const std::string& name, eng::GameObject& parent, const ShootingEnemySetup& s,
                     eng::GameObject& player, eng::GameObject& shot) {
  // The gun starts inactive, so it does not shoot until something switches it on. It is its own
  // fire point, so moving the gun moves where shots start.
  eng::GameObject& gun = AddChild(w, name, parent, false);
  gun.AddComponent<eng::AudioSource>();
  auto* shooting = gun.AddComponent<EnemyConterShooting>();
  shooting->player = &player;
  shooting->distance = s.range;
  shooting->speed = kEnemyShotSpeed;
  shooting->EnemyFirePoint = &gun;
  shooting->FireAudio = {"enemyFire", 0.3f};
  shooting->bulletPrefab = &shot;
  shooting->attackRate = s.attackRate;
  return gun;
}

// The parts every enemy has, after the children that must come first.
void Common(eng::World& w, eng::GameObject& enemy, const ShootingEnemySetup& s) {
  // A kinematic body is not pushed by gravity or impacts, which leaves its movement to
  // MoveTowards.
  enemy.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  // This camera is child 0 of a craft but child 1 of a gunman or helicopter, where Body or HeliGun
  // was added earlier. The health bar follows it directly.
  AddChild(w, "ActionCamera", enemy).AddComponent<eng::Camera>()->setEnabled(false);
  auto* health = enemy.AddComponent<EnemyController>();
  health->EnemyHealthBar = AddChild(w, "HealthBar", enemy).AddComponent<eng::Image>();
  auto* mover = enemy.AddComponent<MoveTowards>();
  // Gunmen share one object name, so their paths are all called "gangesterPath". The mover keeps
  // the path's transform itself, so the repeated name does not mix them up.
  mover->MovingPoints = &BuildWaypointPath(w, enemy.name() + "Path", s.path).transform();
  mover->moveSpeed = s.speed;
  mover->isMove = true;
}
}  // namespace

eng::GameObject& BuildShootingEnemyShot(eng::World& w) {
  eng::GameObject& holder = w.CreateObject("EnemyShotTemplates");
  // The inactive holder keeps the template from moving or colliding.
  holder.SetActive(false);
  eng::GameObject& shot = w.CreateObject("EnemyShot", &holder.transform());
  shot.setTag("Bullet");
  auto* body = shot.AddComponent<eng::Rigidbody>();
  body->setMass(0.01f);
  body->setUseGravity(false);
  shot.AddComponent<eng::SphereCollider>()->setRadius(0.15f);
  shot.AddComponent<Boltdestroy>();
  return shot;
}

ShootingEnemy PlaceShootingEnemy(eng::World& w, const ShootingEnemySetup& s, eng::GameObject& player,
                                 eng::GameObject& shot) {
  ShootingEnemy out;
  const bool gunman = s.kind == ShootingEnemyKind::Gunman;
  // A gunman ignores the name in the setup.
  eng::GameObject& enemy = w.CreateObject(gunman ? "gangester" : s.name);
  // The enemy starts on its first waypoint, or at the origin when the path is empty.
  enemy.transform().setPosition(s.path.empty() ? eng::Vector3() : s.path.front());
  out.body = &enemy;
  switch (s.kind) {
    case ShootingEnemyKind::Craft:
      enemy.setTag("opponent");
      enemy.AddComponent<eng::BoxCollider>()->setSize({3.0f, 2.0f, 5.0f});
      Common(w, enemy, s);
      AddChild(w, "Explosion", enemy, false);
      AddChild(w, "Turret", enemy, false);
      AddChild(w, "TurretFlash", enemy, false);
      AddChild(w, "Fire", enemy, false);
      break;
    case ShootingEnemyKind::Gunman: {
      enemy.setTag("gangester");
      auto* box = enemy.AddComponent<eng::BoxCollider>();
      // Centred 1 up and 2 high, the box spans from the enemy's origin at his feet to y = 2.
      box->setCenter({0.0f, 1.0f, 0.0f});
      box->setSize({1.0f, 2.0f, 1.0f});
      eng::GameObject& arm = AddChild(w, "Arm", AddChild(w, "Body", enemy));
      arm.transform().setLocalPosition({0.0f, 1.2f, 0.0f});
      out.gun = &Gun(w, "Gun", arm, s, player, shot);
      // The arm's 1.2 and the gun's 1.2 add up to 2.4 above his origin, 0.4 over the top of his
      // box.
      out.gun->transform().setLocalPosition({0.0f, 1.2f, 0.3f});  // over his head: clear of his box
      Common(w, enemy, s);
      auto* clips = enemy.AddComponent<eng::Animation>();
      for (const char* clip : {"walk", "shoot", "death"}) clips->AddClip(clip, 1.0f);
      enemy.AddComponent<eng::AudioSource>();
      auto* look = enemy.AddComponent<Lookat>();
      look->player = &player;
      look->setEnabled(false);
      // Common has just added this component, so the lookup must stay after that call.
      auto* health = enemy.GetComponent<EnemyController>();
      health->deathSound = {"gunmanDeath", 1.0f};
      // The shot must have a parent, as one from BuildShootingEnemyShot does. The first gunman
      // creates the hit effect there and later ones find and share it.
      eng::GameObject& templates = shot.transform().parent()->gameObject();
      eng::Transform* effect = templates.transform().Find("GunmanHitEffect");
      health->hiteffect = effect ? &effect->gameObject() : &AddChild(w, "GunmanHitEffect", templates);
      break;
    }
    case ShootingEnemyKind::Heli:
      enemy.setTag("opponent");
      enemy.AddComponent<eng::BoxCollider>()->setSize({3.0f, 2.0f, 6.0f});
      out.gun = &Gun(w, "HeliGun", enemy, s, player, shot);
      // The box reaches 1 below the centre, so the gun hangs 0.4 under it; a shot of radius 0.15
      // still clears it by 0.25.
      out.gun->transform().setLocalPosition({0.0f, -1.4f, 0.0f});  // under its body
      Common(w, enemy, s);
      AddChild(w, "Rotor", enemy, false);
      AddChild(w, "Searchlight", enemy, false);
      AddChild(w, "Explosion", enemy, false);
      AddChild(w, "Fire", enemy, false);
      // Added last, when the gun, the health parts and all the children are in place.
      enemy.AddComponent<HeliEnemyAI>();
      break;
  }
  return out;
}

}  // namespace scenes
