/*
 * Sets up the civilian's flight and the two fighters who hunt him, to be started by a trigger box.
 * PlaceCivilianChase creates the goal first, then the man who refers to it, then the fighters who
 * target him, and last the trigger, which holds pointers to man and fighters. The CityStreets
 * passed in supplies the icon and records the fighters.
 */
#include "scenes/CivilianChase.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/CivilianRescue.h"
#include "missions/LookAtComponents.h"
#include "missions/MakeMapobject.h"
#include "missions/thegoal_qx08.h"
#include "scenes/KillCountStreet.h"

namespace scenes {

using eng::GameObject;
using eng::Vector3;

namespace {
// The robot's bolts leave its gun this far to the right of its feet: facing
// up the street, they fly along this line.
constexpr float kLineOfFire = 0.6f;
}  // namespace

CivilianChase PlaceCivilianChase(eng::World& w, CityStreets& s, const Vector3& start) {
  CivilianChase c;
  GameObject& goal = w.CreateObject("CivilianGoal");
  goal.transform().setPosition(start + Vector3(kLineOfFire, 0.0f, 64.0f));

  GameObject& man = w.CreateObject("Civilian");
  man.transform().setPosition(start + Vector3(kLineOfFire, 0.0f, 22.0f));
  man.AddComponent<eng::Animator>();
  auto* body = man.AddComponent<eng::Rigidbody>();
  body->setConstraints(eng::kFreezeAll);
  auto* capsule = man.AddComponent<eng::CapsuleCollider>();
  // Centre 1 and height 2 put the capsule's bottom at the object's origin, so the origin marks his
  // feet.
  capsule->setCenter({0.0f, 1.0f, 0.0f});
  capsule->setHeight(2.0f);
  capsule->setRadius(0.4f);
  auto* agent = man.AddComponent<eng::NavAgent>();
  agent->speed = 2.0f;
  agent->stoppingDistance = 0.5f;
  agent->radius = 0.2f;
  auto* flee = man.AddComponent<thegoal_qx08>();
  flee->goal = &goal.transform();
  // Left on, it would send him to his goal before the robot arrives.
  flee->setEnabled(false);
  man.AddComponent<DeathCivilian>()->Maincam = w.FindWithTag("MainCamera");
  if (s.enemyIcon) {
    GameObject& icon = w.CreateObject("MinimapIcon", &man.transform());
    icon.AddComponent<MakeMapobject>()->image = s.enemyIcon;
  }
  c.civilian = &man;

  const char* names[] = {"Gangster1_Fighter", "Gangster2_Fighter"};
  for (int i = 0; i < 2; ++i) {
    const Vector3 at = start + Vector3(kLineOfFire, 0.0f, 10.0f + 4.0f * static_cast<float>(i));
    // They take numbers 2 and 3, since PlaceSideStreetGangsters uses 1 for its own fighter; yaw
    // 180 turns them to face back down the street.
    c.fighters[i] = PlaceGangster(w, s, GangsterKind::Fighter, i + 2, at, 180.0f, nullptr, names[i]);
    c.fighters[i].lookEnemy->target = &man.transform();
    // With no stopping distance and radii of 0.3 and 0.2, the crowd lets a fighter's centre come
    // within 0.5 of the civilian's, whose capsule alone reaches out 0.4.
    c.fighters[i].agent->stoppingDistance = 0.0f;
    c.fighters[i].agent->radius = 0.3f;
    AddMeleeHitCounter(c.fighters[i]);
  }

  GameObject& marker = w.CreateObject("CivilianCheckpoint");
  marker.transform().setPosition(start + Vector3(0.0f, 0.0f, 4.0f));
  // The box reaches from 3 to 5 ahead of `start`, so the chase waits until the robot walks up the
  // street.
  GameObject& trigger = BuildTriggerBox(w, "RunCivilian", start + Vector3(0.0f, 1.0f, 4.0f), {8.0f, 4.0f, 2.0f});
  auto* run = trigger.AddComponent<RunCivilian>();
  run->civilian = &man;
  run->gangster1 = c.fighters[0].body;
  run->gangster2 = c.fighters[1].body;
  run->checkpoint = &marker;
  run->civilianT = &man.transform();
  c.trigger = &trigger;
  return c;
}

}  // namespace scenes
