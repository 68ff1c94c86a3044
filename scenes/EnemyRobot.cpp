/*
 * Assembles an armed robot or a SWAT man as a small tree of objects: a standing body on top, with
 * the gun and the other parts hung below it. Both kinds share the helpers for the body, the child
 * parts and the gun, then add their own components. The aiming and firing components are wired to
 * their targets but left off, and the returned struct hands them to the caller to switch on. Only
 * a robot's patrol can start enabled.
 */
#include "scenes/EnemyRobot.h"

#include <string>

#include "combat/Enemyraycast.h"
#include "combat/Enemyrobothealthbar.h"
#include "combat/Mover.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "missions/CharterScript.h"
#include "missions/LookAtComponents.h"
#include "missions/MakeMapobject.h"
#include "scenes/SceneObjects.h"

namespace scenes {
namespace {

using eng::GameObject;
using eng::Vector3;

GameObject& part(eng::World& w, const std::string& name, GameObject& parent, const Vector3& local, bool shown = true) {
  GameObject& o = AddChild(w, name, parent, shown);
  o.transform().setLocalPosition(local);
  return o;
}

// A standing body: its centre 1 unit above `at`, a capsule of 2 by 0.5 and a
// rigid body that does not tip over.
GameObject& body(eng::World& w, const std::string& name, const std::string& tag, const Vector3& at, float yaw) {
  // The capsule is centred on the object's origin and is 2 high, so the lift of 1 puts its lower
  // end exactly at `at`: for a height of 0 it spans 0 to 2.
  GameObject& o = w.CreateObject(name);
  o.setTag(tag);
  o.transform().setPosition(at + Vector3(0.0f, 1.0f, 0.0f));
  o.transform().setRotation(eng::Quaternion::Euler(0.0f, yaw, 0.0f));
  o.AddComponent<eng::Rigidbody>()->setFreezeRotation(true);
  auto* capsule = o.AddComponent<eng::CapsuleCollider>();
  capsule->setHeight(2.0f);
  capsule->setRadius(0.5f);
  return o;
}

// The gun's Mover on `g` (off), firing `shot` with the muzzle flash "flash".
Mover* gun(eng::World& w, GameObject& g, GameObject* shot) {
  GameObject& flash = part(w, "flash", g, {}, false);
  auto* m = g.AddComponent<Mover>();
  m->shot = shot;
  m->fireparticle = &flash;
  m->shotspawn = &g.transform();
  m->setEnabled(false);
  return m;
}

}  // namespace

EnemyRobot BuildEnemyRobot(eng::World& w, const EnemyRobotSetup& s) {
  EnemyRobot r;
  const std::string n = std::to_string(s.number);
  // Number 1 has no digit in its tag, unlike in its name: 1 gives "EnemyRobot1" tagged
  // "enemyRobot", 3 gives "EnemyRobot3" tagged "enemyRobot3".
  GameObject& b = body(w, "EnemyRobot" + n, s.number == 1 ? "enemyRobot" : "enemyRobot" + n, s.at, s.yaw);
  r.body = &b;
  r.anim = b.AddComponent<eng::Animator>();
  r.patrol = b.AddComponent<CharterScript>();
  r.patrol->speed = 1.5f;
  r.patrol->pathsGiven = s.path;
  r.patrol->setEnabled(s.path != nullptr);
  r.look = b.AddComponent<lookatplayer>();
  r.look->target = s.player;
  r.look->setEnabled(false);
  r.lookCar = b.AddComponent<lookatcar>();
  r.lookCar->enemy = &b.transform();
  r.lookCar->playercar = s.car;
  r.lookCar->setEnabled(false);

  // Measured from the body's centre, so the muzzle is 1.2 above the ground point `at` and 1 ahead
  // of the robot.
  GameObject& g = part(w, "shotspawn", b, {0.0f, 0.2f, 1.0f});
  // Sight robots all share one tag whatever their number, so the tag alone does not tell two of
  // them apart.
  g.setTag(s.sight ? "Fire Enemy" : "Enemy" + n + "_hit_fire");
  r.gun = &g;
  r.gunMover = gun(w, g, s.shot);
  r.gunLook = g.AddComponent<lookatplayer>();
  r.gunLook->target = s.player;
  r.gunLook->setEnabled(false);
  r.fireCollider = &part(w, "FireCollider", b, {});
  // The holder is made even without an icon image, because the health component below is given it
  // in either case.
  r.iconHolder = &part(w, "MinimapIcon", b, {});
  if (s.icon) r.iconHolder->AddComponent<MakeMapobject>()->image = s.icon;
  r.bar = &part(w, "HealthBar", b, {0.0f, 1.6f, 0.0f}, false);
  r.barImage = r.bar->AddComponent<eng::Image>();
  r.barImage->setFillAmount(1.0f);

  // Wired last, since it points at the bar, its image, the fire collider, the gun and the icon
  // holder, which must exist by now.
  r.health = b.AddComponent<Enemyrobothealthbar>();
  r.health->healthbar = r.barImage;
  r.health->Enemyhealthbar = r.bar;
  r.health->firecollider = r.fireCollider;
  r.health->shotspwan = r.gun;
  r.health->enemyicon = r.iconHolder;
  if (s.sight) b.AddComponent<Enemyraycast>()->rotationSpeed = 5;
  return r;
}

// The name and tags are fixed, so two of these in one world differ only by the pointers returned.
// He gets no patrol and no health component here.
SwatMan BuildSwatMan(eng::World& w, const Vector3& at, float yaw, eng::Transform* player, GameObject* shot) {
  SwatMan m;
  GameObject& b = body(w, "SwatMan", "enemy1", at, yaw);
  m.body = &b;
  m.walk = b.AddComponent<eng::Animator>();
  m.look = b.AddComponent<lookatplayer>();
  m.look->target = player;
  m.look->setEnabled(false);
  m.fireModel = &part(w, "FireSwat", b, {});
  m.fireModel->setTag("fire_swat1");
  m.firing = m.fireModel->AddComponent<eng::Animator>();
  m.firing->setEnabled(false);
  m.gun = &part(w, "SwatGun", b, {0.0f, 0.2f, 1.0f});
  m.gun->setTag("Enemy1_hit_fire");
  m.gunMover = gun(w, *m.gun, shot);
  return m;
}

}  // namespace scenes
