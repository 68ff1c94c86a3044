/*
 * Assembles the objects of the bomb missions and wires them together by pointer. PlaceArmyCar
 * starts with PlaceBombSite, because its button acts on that site's BombBlast, and PlaceBombSite
 * in turn calls BuildBombRobotParts. Things the level already holds are looked up by name or tag
 * during the build, so the robot, canvas and cameras have to exist before these calls. Much is
 * built hidden or switched off, and the mission components keep references through which it can be
 * reached later.
 */
#include "scenes/BombSite.h"

#include <string>

#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/BombMission.h"
#include "missions/CarStoppers.h"
#include "missions/CharterScript.h"
#include "missions/LaserAlarm.h"
#include "player/PlayerPosition_qx08.h"
#include "player/SetPlayerposition.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"
#include "scenes/SceneLookup.h"

namespace scenes {
namespace {

using eng::GameObject;
using eng::Vector3;

GameObject& object(eng::World& w, const std::string& name, const Vector3& at, bool shown = true,
                   GameObject* parent = nullptr) {
  GameObject& o = w.CreateObject(name, parent ? &parent->transform() : nullptr);
  o.transform().setPosition(at);
  o.SetActive(shown);
  return o;
}

// The collider is not made a trigger, so it blocks bodies, unlike the site and blast volumes.
GameObject& solid(eng::World& w, const std::string& name, const Vector3& at) {
  GameObject& o = object(w, name, at);
  o.AddComponent<eng::BoxCollider>()->setSize({1.0f, 3.0f, 1.0f});
  return o;
}

}  // namespace

void BuildBombRobotParts(eng::World& w) {
  GameObject* player = w.Find("char_shadow");
  GameObject* robot = w.Find("robot");
  // SetPlayerposition doubles as the mark that the parts are already built, which is what makes
  // repeated calls harmless. It must therefore stay on char_shadow.
  if (!player || !robot || player->GetComponent<SetPlayerposition>()) return;
  auto* look = player->AddComponent<lookatplayer>();
  look->setEnabled(false);
  player->AddComponent<SetPlayerposition>()->setEnabled(false);
  auto* fail = robot->AddComponent<missionfailed>();
  fail->Robotcam = w.Find("RobotCam");
  fail->MainCam = w.FindWithTag("MainCamera");
  // The fixed point is used only when the parts are built before a bomb site. A site placed later
  // finds this object and keeps it rather than making its own.
  fail->endcam = w.Find("BombEndCam") ? w.Find("BombEndCam") : &object(w, "BombEndCam", {0.0f, 18.0f, -20.0f});
  fail->DiaRateus = FindUnder(w.Find("Canvas"), "RateusDia");
  fail->setEnabled(false);
}

BombBlast* PlaceBombSite(eng::World& w, const Vector3& at, const char* name) {
  // Has to precede BuildBombRobotParts, which would otherwise create the camera point at its fixed
  // position. For a site at (10, 0, 50) it lands at (10, 18, 30); a second site reuses the first
  // one's.
  if (!w.Find("BombEndCam")) object(w, "BombEndCam", at + Vector3(0.0f, 18.0f, -20.0f));
  BuildBombRobotParts(w);
  GameObject& site = object(w, name, at);
  site.setTag("Bomb");
  auto* volume = site.AddComponent<eng::CapsuleCollider>();
  volume->setRadius(1.5f);
  volume->setHeight(3.0f);
  volume->setIsTrigger(true);
  // The planting robot faces the site.
  if (auto* look = w.Find("char_shadow")->GetComponent<lookatplayer>(); look && !look->target)
    look->target = &site.transform();
  auto* bomb = site.AddComponent<BombBlast>();
  bomb->Robot = w.Find("robot");
  bomb->Robotpanel = w.Find("Robotpanel");
  bomb->charshadow = w.Find("char_shadow");
  bomb->roboCam = w.Find("RobotCam");
  bomb->MainCam = w.FindWithTag("MainCamera");
  bomb->Endcam = w.Find("BombEndCam");
  bomb->DiaRateus = FindUnder(w.Find("Canvas"), "RateusDia");
  // The last argument names the BombBlast operation the button runs, so the string has to match
  // that operation's name.
  bomb->BombBtn = &AddButton(w, "BombBtn", w.Find("Canvas"), bomb, "BombBlastbtn");
  bomb->BombBtn->SetActive(false);
  bomb->Bomb = &object(w, "Bomb", at, false);
  bomb->Bombfusion = &object(w, "Bombfusion", at, false);
  // Built inactive, so the death volume touches nothing until it is activated. Its radius is below
  // the site's 1.5: a point 1.3 from the centre is inside the site's trigger but outside the
  // blast.
  GameObject& blast = object(w, "Bombcollider", at, false);
  auto* reach = blast.AddComponent<eng::SphereCollider>();
  reach->setRadius(1.2f);
  reach->setIsTrigger(true);
  auto* death = blast.AddComponent<BomHit>();
  death->Robot = bomb->Robot;
  death->Maincam = bomb->MainCam;
  death->DiaRateus = bomb->DiaRateus;
  bomb->Bombcollider = &blast;
  // For a site at the origin the soldiers' colliders stand at (6, 0.5, 0) and (6, 0.5, 2), the
  // towers' at (8, 0.5, 0) and (8, 0.5, 2), and the bridge at (6, 0.5, 6).
  const Vector3 side = at + Vector3(6.0f, 0.5f, 0.0f);
  bomb->Armyman1colleder = &solid(w, "Armyman1Collider", side);
  bomb->Armyman2colleder = &solid(w, "Armyman2Collider", side + Vector3(0.0f, 0.0f, 2.0f));
  bomb->tower1collider = &solid(w, "Tower1Collider", side + Vector3(2.0f, 0.0f, 0.0f));
  bomb->tower2collider = &solid(w, "Tower2Collider", side + Vector3(2.0f, 0.0f, 2.0f));
  GameObject& bridge = object(w, "Bridge", side + Vector3(0.0f, 0.0f, 6.0f));
  bridge.AddComponent<eng::Animator>()->setEnabled(false);
  bomb->Bridge = &bridge;
  bomb->bridgearmy_man = &object(w, "BridgeArmyMan", bridge.transform().position());
  return bomb;
}

GameObject* PlaceArmyCar(eng::World& w, const Vector3& at, const Vector3& gate) {
  BombBlast* bomb = PlaceBombSite(w, at + Vector3(20.0f, 0.0f, 0.0f), "ArmyBombSite");
  GameObject& car = object(w, "CarEmty", at);
  auto* body = car.AddComponent<eng::Rigidbody>();
  // A kinematic body is not pushed by forces or gravity, which leaves the motion to CharterScript.
  body->setIsKinematic(true);
  car.AddComponent<eng::BoxCollider>()->setSize({2.0f, 1.5f, 4.0f});
  car.AddComponent<eng::Animator>()->setEnabled(false);
  GameObject& path = w.CreateObject("ArmyCarPath");
  // The first leg is 16 units, about 5.3 s at speed 3; the way back up is 44 units, about 14.7 s
  // if nothing halts the car.
  object(w, "ArmyCarWaypoint1", at - Vector3(0.0f, 0.0f, 16.0f), true, &path);
  object(w, "ArmyCarWaypoint2", at + Vector3(0.0f, 0.0f, 28.0f), true, &path);
  auto* drive = car.AddComponent<CharterScript>();
  drive->speed = 3.0f;
  drive->pathsGiven = &path;
  // Both boxes share a centre but differ in depth, 6 against 0.5. Along z their faces lie 2.75
  // units apart, so the car reaches GateEnter about 0.9 s before carstop.
  BuildTriggerBox(w, "ArmyGate", gate, {4.0f, 3.0f, 6.0f}).AddComponent<GateEnter>();
  BuildTriggerBox(w, "GateStop", gate, {4.0f, 3.0f, 0.5f}).AddComponent<carstop>();

  auto* seat = car.AddComponent<HitArmycar>();
  // The figure, the bomb and the camera point are children of the car, so they move with it.
  GameObject& seated = object(w, "ArmySeated", at, false, &car);
  seated.AddComponent<eng::Animator>();
  seat->player2 = &seated;
  seat->bomb = &object(w, "ArmyCarBomb", at, false, &car);
  seat->bomb2btn = &AddButton(w, "Bomb2Btn", w.Find("Canvas"), bomb, "BombBlastbtn2");
  seat->bomb2btn->SetActive(false);
  seat->charshadow = w.Find("char_shadow");
  // The seated robot rides with the car.
  if (auto* pin = seat->charshadow ? seat->charshadow->GetComponent<PlayerPosition_qx08>() : nullptr) {
    pin->Car = &car;
    pin->RobotPos = seat->charshadow;
  }
  seat->robot = w.Find("robot");
  seat->robotcam = w.Find("RobotCam");
  seat->robotpanel = w.Find("Robotpanel");
  seat->ArmycarCam = &object(w, "ArmyCarCam", at + Vector3(0.0f, 4.0f, -8.0f), true, &car);
  seat->MainCam = w.FindWithTag("MainCamera");
  seat->Hint1 = &object(w, "ArmyHint1", at, true, w.Find("Canvas"));
  seat->hint2 = &object(w, "ArmyHint2", at, false, w.Find("Canvas"));
  // These links are set last because the site was built before the car and the figure existed.
  bomb->Armycar = &car;
  bomb->player2 = &seated;
  return &car;
}

}  // namespace scenes
