#include "scenes/LaserField.h"

#include <string>

#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "missions/CharterScript.h"
#include "missions/LaserAlarm.h"
#include "missions/MakeMapobject.h"
#include "missions/thegoal_qx08.h"
#include "scenes/BombSite.h"
#include "scenes/CityStreets.h"
#include "scenes/SceneLookup.h"

namespace scenes {
namespace {

using eng::GameObject;
using eng::Vector3;

// The streets' enemy icon template (under the canvas's hidden "MapIcons"), or null.
eng::Image* enemyIcon(eng::World& w) {
  GameObject* icon = FindUnder(FindUnder(w.Find("Canvas"), "MapIcons"), "EnemyIcon");
  return icon ? icon->GetComponent<eng::Image>() : nullptr;
}

// A missing icon template costs the soldier only his minimap holder; the rest of him is built the
// same.
GameObject& soldier(eng::World& w, const std::string& name, const Vector3& at, GameObject& player) {
  GameObject& o = w.CreateObject(name);
  if (eng::Image* icon = enemyIcon(w)) {
    GameObject& holder = w.CreateObject("MinimapIcon", &o.transform());
    holder.AddComponent<MakeMapobject>()->image = icon;
  }
  o.transform().setPosition(at);
  o.AddComponent<eng::Animator>();
  // Frozen rotation keeps collisions from tipping the upright capsule over.
  o.AddComponent<eng::Rigidbody>()->setFreezeRotation(true);
  auto* capsule = o.AddComponent<eng::CapsuleCollider>();
  // Half the height of 2, so the capsule spans local y 0 to 2 and the object's origin is at the
  // feet.
  capsule->setCenter({0.0f, 1.0f, 0.0f});
  capsule->setHeight(2.0f);
  o.AddComponent<eng::NavAgent>()->speed = 3.0f;
  auto* goal = o.AddComponent<thegoal_qx08>();
  goal->goal = &player.transform();
  goal->setEnabled(false);
  o.AddComponent<CharterScript>()->setEnabled(false);
  auto* look = o.AddComponent<lookatplayer>();
  look->target = &player.transform();
  look->setEnabled(false);
  return o;
}

GameObject& hidden(eng::World& w, const std::string& name, const Vector3& at) {
  GameObject& o = w.CreateObject(name);
  o.transform().setPosition(at);
  o.SetActive(false);
  return o;
}

}  // namespace

LazerHit* PlaceLaserField(eng::World& w, const Vector3& at) {
  BuildBombRobotParts(w);
  GameObject* player = w.Find("char_shadow");
  // The robot parts above are requested even when this returns null, but nothing of the alarm is
  // placed. Callers must allow for a null beam.
  if (!player) return nullptr;
  auto* beam = BuildTriggerBox(w, "ArmyMan1_Hit", at, {8.0f, 3.0f, 0.5f}).AddComponent<LazerHit>();
  beam->Robot = w.Find("robot");
  beam->RobotPanel = w.Find("Robotpanel");
  beam->ArmyMan = &soldier(w, "ArmyGuard", at + Vector3(-3.0f, -0.5f, 1.0f), *player);
  beam->ArmyMan1 = &soldier(w, "ArmyRunner", at + Vector3(0.0f, -0.5f, 6.0f), *player);
  beam->Armyman1_player = &hidden(w, "AlarmSoldier1", at + Vector3(4.0f, 0.0f, 8.0f));
  beam->Armyman2_player = &hidden(w, "AlarmSoldier2", at + Vector3(-4.0f, 0.0f, 8.0f));
  beam->Armyman3_player = &hidden(w, "AlarmSoldier3", at + Vector3(0.0f, 0.0f, 10.0f));
  GameObject& speaker = w.CreateObject("AlarmSpeaker");
  auto* alarm = speaker.AddComponent<eng::AudioSource>();
  alarm->clip = {"alarm", 2.0f};
  alarm->loop = true;
  alarm->setEnabled(false);
  beam->Environment = &speaker;
  GameObject* walls[3];
  for (int i = 0; i < 3; ++i) {
    walls[i] = &w.CreateObject("LaserWall" + std::to_string(i + 1));
    // The offsets are -4.5, 0 and 4.5, so a field at x -5.2 has its walls at x -9.7, -5.2 and
    // -0.7.
    walls[i]->transform().setPosition(at + Vector3(-4.5f + 4.5f * static_cast<float>(i), 0.0f, 0.0f));
  }
  beam->collider1 = walls[0];
  beam->collider2 = walls[1];
  beam->collider3 = walls[2];
  return beam;
}

}  // namespace scenes
