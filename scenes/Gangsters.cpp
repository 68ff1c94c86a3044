/*
 * Builds the gangsters of the mission scenes, the shot their guns fire and the waypoint paths they
 * patrol. BuildGangster gives every kind the same body, movement, aiming, gun and health bar, then
 * a switch on the kind adds the weapon, zones and fight components. A shot template and a path
 * have to be built first, as they are passed in through the setup. Most behaviours, the weapons
 * and the zones start switched off, and the returned struct holds the pointers needed to turn them
 * on. Fields that a kind does not use stay null.
 */
#include "scenes/Gangsters.h"

#include "combat/FollowZones.h"
#include "combat/MeleeContacts.h"
#include "combat/Mover.h"
#include "combat/Newfiremover.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "missions/CharterScript.h"
#include "missions/LookAtComponents.h"
#include "missions/MakeMapobject.h"
#include "missions/thegoal_qx08.h"

namespace scenes {
namespace {

using eng::GameObject;
using eng::Vector3;

GameObject& part(eng::World& w, const std::string& name, GameObject& parent, const Vector3& local,
                 bool shown = true) {
  GameObject& o = w.CreateObject(name, &parent.transform());
  o.transform().setLocalPosition(local);
  o.SetActive(shown);
  return o;
}

// Switched off twice: the object is hidden and its capsule is disabled, so showing the weapon
// alone does not make it hit. Its own kinematic body keeps the capsule out of the gangster's
// compound.
GameObject& weapon(eng::World& w, const std::string& name, GameObject& body) {
  GameObject& o = part(w, name, body, {0.5f, 1.0f, 0.8f}, false);
  o.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  auto* capsule = o.AddComponent<eng::CapsuleCollider>();
  capsule->setHeight(1.2f);
  capsule->setRadius(0.25f);
  capsule->setEnabled(false);
  return o;
}

// `at` is a local offset when a parent is given and a world position when not. A zone without a
// parent therefore stays behind when the gangster walks off.
GameObject& zone(eng::World& w, const std::string& name, const Vector3& at, const Vector3& size,
                 GameObject* parent = nullptr) {
  GameObject& o = w.CreateObject(name, parent ? &parent->transform() : nullptr);
  if (parent)
    o.transform().setLocalPosition(at);
  else
    o.transform().setPosition(at);
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->setSize(size);
  box->setIsTrigger(true);
  o.SetActive(false);
  return o;
}

std::string kindName(const GangsterSetup& s) {
  const std::string n = std::to_string(s.number);
  switch (s.kind) {
    case GangsterKind::Gunman: return "Gangster" + n + "_fire";
    case GangsterKind::Fighter: return "Gangster" + n + "_Fight";
    case GangsterKind::AxeMan: return "AxeMan" + n;
    case GangsterKind::StickMan: return "StickMan" + n;
  }
  // Reached only by a value outside the enum, as the switch covers all four kinds.
  return {};
}

// The tag ignores GangsterSetup::name: a fighter 2 renamed "Gangster2_Fighter" is still tagged
// "Gangster2_Fight". A gunman's tag differs from his default name in one capital, "Gangster2_Fire"
// against "Gangster2_fire", so the two are not interchangeable.
std::string kindTag(const GangsterSetup& s) {
  const std::string n = std::to_string(s.number);
  switch (s.kind) {
    case GangsterKind::Gunman: return "Gangster" + n + "_Fire";
    case GangsterKind::Fighter: return "Gangster" + n + "_Fight";
    default: return "Axeman";
  }
}

}  // namespace

Gangster BuildGangster(eng::World& w, const GangsterSetup& setup) {
  Gangster g;
  const std::string n = std::to_string(setup.number);
  GameObject& body = w.CreateObject(setup.name.empty() ? kindName(setup) : setup.name);
  body.setTag(kindTag(setup));
  body.transform().setPosition(setup.at);
  body.transform().setRotation(eng::Quaternion::Euler(0.0f, setup.yaw, 0.0f));
  g.body = &body;
  g.anim = body.AddComponent<eng::Animator>();
  auto* rb = body.AddComponent<eng::Rigidbody>();
  rb->setFreezeRotation(true);
  auto* capsule = body.AddComponent<eng::CapsuleCollider>();
  // The body's origin is at the feet, so the capsule is raised by 1 to span 0 to 2 above the
  // ground.
  capsule->setCenter({0.0f, 1.0f, 0.0f});
  capsule->setHeight(2.0f);
  capsule->setRadius(0.5f);
  g.agent = body.AddComponent<eng::NavAgent>();
  g.agent->speed = 3.0f;
  g.agent->stoppingDistance = 1.0f;
  g.patrol = body.AddComponent<CharterScript>();
  g.patrol->speed = 2.0f;
  g.patrol->pathsGiven = setup.path;
  // Without a path the follower has nothing to walk and stays off, so he stands where he was
  // placed.
  g.patrol->setEnabled(setup.path != nullptr);
  g.follow = body.AddComponent<thegoal_qx08>();
  g.follow->goal = setup.player;
  g.follow->setEnabled(false);
  g.look = body.AddComponent<lookatplayer>();
  g.look->target = setup.player;
  g.look->setEnabled(false);
  g.lookEnemy = body.AddComponent<lookatenemy>();
  g.lookEnemy->enemy = &body.transform();
  g.lookEnemy->setEnabled(false);

  // The body faces its target's origin from its feet, so a shot leaves this
  // far above that line and meets a standing figure or the robot mid-body.
  GameObject& gun = part(w, "shotspawn", body, {0.0f, kMuzzleHeight, 1.0f});
  gun.setTag("Gangster" + n + "_shot");
  g.gun = &gun;
  g.iconHolder = &part(w, "MinimapIcon", body, {});
  // mapIcon stays null without an image, while iconHolder is always set; check mapIcon before
  // using it.
  if (setup.icon) {
    g.mapIcon = g.iconHolder->AddComponent<MakeMapobject>();
    g.mapIcon->image = setup.icon;
  }
  g.healthBar = &part(w, "HealthBar", body, {0.0f, 2.4f, 0.0f});
  g.healthBar->AddComponent<eng::Image>()->setFillAmount(1.0f);

  // Needs the position and yaw set above. At (0, 0, 40) with yaw 180 he faces -z, which gives (0,
  // 0, 37).
  const Vector3 ahead = body.transform().position() + body.transform().forward() * 3.0f;
  switch (setup.kind) {
    case GangsterKind::Gunman: {
      g.flash = &part(w, "flash", gun, {}, false);
      g.gunMover = gun.AddComponent<Mover>();
      g.gunMover->shot = setup.shot;
      g.gunMover->fireparticle = g.flash;
      g.gunMover->shotspawn = &gun.transform();
      g.gunMover->setEnabled(false);
      break;
    }
    // He gets no range or exit zone, so those two fields stay null, and AddMeleeHitCounter passes
    // the null range zone on as walkactive2.
    case GangsterKind::Fighter: {
      g.weapon = &weapon(w, "Punch" + n, body);
      body.AddComponent<Gangster_fight>()->punch = g.weapon;
      g.followZone = &zone(w, "Gangster" + n + "_fightagain", ahead, {8.0f, 4.0f, 8.0f});
      g.followZone->AddComponent<Axeman_Walk>()->Gangster = &body;
      break;
    }
    // The two kinds differ here only in the weapon's name. Their zone names are built from the
    // number alone, so an axe man and a stick man in one level need different numbers, or both
    // would own an "Exit_axeman2".
    case GangsterKind::AxeMan:
    case GangsterKind::StickMan: {
      g.weapon = &weapon(w, (setup.kind == GangsterKind::AxeMan ? "Axe" : "Stick") + n, body);
      g.followZone = &zone(w, "Walk active_gangster" + n + "_axeman", ahead, {8.0f, 4.0f, 8.0f});
      g.followZone->AddComponent<Axeman_Walk>()->Gangster = &body;
      // Fixed in the world and 30 wide, it reaches 15 to each side of the point ahead of him. The
      // range zone below moves with him and reaches 8. This one is made first because Axeman_run
      // is given it.
      g.exitZone = &zone(w, "Exit_axeman" + n, ahead, {30.0f, 4.0f, 30.0f});
      g.rangeZone = &zone(w, "Range_axeman" + n, {0.0f, 1.0f, 0.0f}, {16.0f, 4.0f, 16.0f}, &body);
      // Its own kinematic body: in the gangster's compound it would widen
      // every contact test of his body.
      g.rangeZone->AddComponent<eng::Rigidbody>()->setIsKinematic(true);
      auto* run = g.rangeZone->AddComponent<Axeman_run>();
      run->Gangster = &body;
      run->Exitplayer = g.exitZone;
      run->Axe = g.weapon;
      auto* hit = body.AddComponent<FightEnemy>();
      hit->Axe = g.weapon;
      auto* again = body.AddComponent<AgainFight>();
      again->Axe = g.weapon;
      again->walkactive = g.followZone;
      again->setEnabled(false);
      break;
    }
  }
  return g;
}

// The holder is switched off before the template is made under it, and the shot's own active flag
// is left alone. Each call adds another holder and template, so build one and share it through
// GangsterSetup::shot.
GameObject& BuildEnemyShot(eng::World& w) {
  GameObject& holder = w.CreateObject("EnemyTemplates");
  holder.SetActive(false);
  GameObject& shot = w.CreateObject("EnemyShot", &holder.transform());
  shot.setTag("bolt");
  auto* body = shot.AddComponent<eng::Rigidbody>();
  body->setMass(0.1f);
  body->setUseGravity(false);
  shot.AddComponent<eng::SphereCollider>()->setRadius(0.2f);
  shot.AddComponent<Newfiremover>()->speed = 30.0f;
  return shot;
}

// Children are created in the order of `points` and numbered from 1, so "Route" with two points
// gives "Route_1" and "Route_2". The points are world positions, and an empty list gives a path
// without children.
GameObject& BuildWaypointPath(eng::World& w, const std::string& name, const std::vector<Vector3>& points) {
  GameObject& path = w.CreateObject(name);
  for (size_t i = 0; i < points.size(); ++i)
    w.CreateObject(name + "_" + std::to_string(i + 1), &path.transform()).transform().setPosition(points[i]);
  return path;
}

}  // namespace scenes
