#include "scenes/CityStreets.h"

#include <string>
#include <utility>

#include "combat/GangsterZones.h"
#include "combat/HitCounters.h"
#include "combat/Mover.h"
#include "combat/lookatplayer.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "missions/ArrowController.h"
#include "missions/CarDestruction.h"
#include "missions/CheckpointController.h"
#include "missions/CheckpointTriggers.h"
#include "missions/MakeMapobject.h"
#include "missions/MiniMapController.h"
#include "scenes/ParkedCar.h"

namespace scenes {
namespace {

using eng::GameObject;
using eng::Vector3;

GameObject& trigger(eng::World& w, const std::string& name, const Vector3& at, const Vector3& size) {
  GameObject& o = w.CreateObject(name);
  o.transform().setPosition(at);
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->setSize(size);
  box->setIsTrigger(true);
  return o;
}

eng::Image& iconTemplate(eng::World& w, const std::string& name, GameObject& holder) {
  GameObject& o = w.CreateObject(name, &holder.transform());
  o.AddComponent<eng::RectTransform>()->sizeDelta = {12.0f, 12.0f};
  return *o.AddComponent<eng::Image>();
}

// The minimap in the canvas's bottom-left corner, its map camera high above
// the streets; returns the enemy icon image.
eng::Image& minimap(eng::World& w, CityStreets& s, GameObject& canvas, GameObject& player) {
  GameObject& icons = w.CreateObject("MapIcons", &canvas.transform());
  icons.SetActive(false);
  eng::Image& robotIcon = iconTemplate(w, "RobotIcon", icons);
  eng::Image& enemyIcon = iconTemplate(w, "EnemyIcon", icons);

  GameObject& cam = w.CreateObject("MapCamera");
  cam.transform().setPosition({0.0f, 150.0f, 40.0f});
  cam.transform().setRotation(eng::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  auto* camera = cam.AddComponent<eng::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 80.0f;

  GameObject& map = w.CreateObject("MiniMap", &canvas.transform());
  auto* rect = map.AddComponent<eng::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  rect->pivot = {0.0f, 0.0f};
  rect->anchoredPosition = {20.0f, 20.0f};
  rect->sizeDelta = {220.0f, 220.0f};
  auto* controller = map.AddComponent<MiniMapController>();
  controller->playerpos = &player.transform();
  controller->mapcamera = camera;
  s.minimap = &map;

  GameObject& holder = w.CreateObject("MinimapIcon", &player.transform());
  holder.AddComponent<MakeMapobject>()->image = &robotIcon;
  return enemyIcon;
}

// Gates on the main camera's list, the reset zone, and the arrow riding on
// the player's car.
void checkpoints(eng::World& w, CityStreets& s, const Vector3& origin) {
  GameObject* cam = w.FindWithTag("MainCamera");
  auto* gates = cam->AddComponent<CheckpointController>();
  gates->checkpointsound = {"checkpointsound", 0.6f};
  for (int i = 1; i <= 3; ++i) {
    GameObject& gate = w.CreateObject("Gate" + std::to_string(i));
    gate.transform().setPosition(origin + Vector3(0.0f, 0.0f, 40.0f * static_cast<float>(i)));
    gate.SetActive(false);
    gates->checkpoints.emplace_back(&gate);
  }
  trigger(w, "CheckpointReset", origin + Vector3(0.0f, 1.0f, -20.0f), {8.0f, 4.0f, 2.0f})
      .AddComponent<pointresetscript>();

  GameObject* car = w.Find("PlayerCar");
  if (!car) return;
  GameObject& rig = w.CreateObject("ArrowRig", &car->transform());
  rig.transform().setLocalPosition({0.0f, 2.0f, 0.0f});
  rig.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  auto* volume = rig.AddComponent<eng::SphereCollider>();
  volume->setRadius(1.5f);
  volume->setIsTrigger(true);
  GameObject& arrow = w.CreateObject("Arrow", &rig.transform());
  auto* guide = rig.AddComponent<ArrowController>();
  guide->Arrow = &arrow;
  eng::Ref<GameObject>* points[] = {&guide->checkpoint1, &guide->checkpoint2, &guide->checkpoint3,
                                    &guide->checkpoint4};
  for (int i = 0; i < 4; ++i)
    *points[i] = &trigger(w, "checkpoint" + std::to_string(i + 1),
                          origin + Vector3(0.0f, 1.0f, 40.0f * static_cast<float>(i + 1)), {6.0f, 4.0f, 2.0f});
  s.arrow = &arrow;
}

Gangster gangster(eng::World& w, CityStreets& s, GangsterKind kind, int number, const Vector3& at, float yaw,
                  eng::Image& icon, GameObject* path = nullptr) {
  GangsterSetup setup;
  setup.kind = kind;
  setup.number = number;
  setup.at = at;
  setup.yaw = yaw;
  if (GameObject* player = w.FindWithTag("Player")) setup.player = &player->transform();
  setup.path = path;
  setup.icon = &icon;
  if (kind == GangsterKind::Gunman) {
    if (!s.shot) s.shot = &BuildEnemyShot(w);
    setup.shot = s.shot;
  }
  s.gangsters.push_back(BuildGangster(w, setup));
  return s.gangsters.back();
}

// Level2: the robot's run meets an axe man and then passes an armed gunman.
void engagementStreet(eng::World& w, CityStreets& s, eng::Image& icon) {
  gangster(w, s, GangsterKind::AxeMan, 1, {-4.5f, 0.0f, -5.95f}, 180.0f, icon);
  Gangster gunman = gangster(w, s, GangsterKind::Gunman, 1, {3.0f, 0.0f, 20.0f}, -90.0f, icon);
  gunman.gunMover->setEnabled(true);
  gunman.look->setEnabled(true);
}

// Gunman n's entry zone (`reach` wide) and wider exit zone around `at`, and
// his health bar.
void gunmanZones(eng::World& w, const Gangster& g, const Vector3& at, int n = 1, float reach = 24.0f) {
  const std::string number = std::to_string(n);
  GameObject& exit = trigger(w, "ExitPlayer_firegangster" + number, at, {reach + 16.0f, 6.0f, reach + 16.0f});
  exit.SetActive(false);
  exit.AddComponent<ExitPlayer>()->minimapicon = g.iconHolder;
  GameObject& entry = trigger(w, "Gangster" + number + "_firehit", at, {reach, 6.0f, reach});
  auto* wake = entry.AddComponent<Gangster_hit>();
  wake->minimapicon = g.iconHolder;
  wake->Exitplayer = &exit;
  auto* hits = g.body->AddComponent<GangstersHit_counter>();
  hits->healthbar = g.healthBar->GetComponent<eng::Image>();
  hits->Gangster = g.body;
  hits->shotspawn = g.gun;
  hits->minimapicon = g.iconHolder;
}

// The other levels: gangsters of each kind beside the streets.
void sideStreets(eng::World& w, CityStreets& s, eng::Image& icon) {
  GameObject& beat = BuildWaypointPath(w, "GunmanPath", {{40, 0, 20}, {40, 0, 60}, {60, 0, 60}});
  gunmanZones(w, gangster(w, s, GangsterKind::Gunman, 1, {40.0f, 0.0f, 20.0f}, 0.0f, icon, &beat), {40.0f, 0.0f, 30.0f});
  gangster(w, s, GangsterKind::Fighter, 1, {-40.0f, 0.0f, 40.0f}, 90.0f, icon);
  GameObject& round = BuildWaypointPath(w, "AxemanPath", {{40, 0, 90}, {50, 0, 100}});
  gangster(w, s, GangsterKind::AxeMan, 1, {40.0f, 0.0f, 90.0f}, 0.0f, icon, &round);
  gangster(w, s, GangsterKind::StickMan, 1, {-40.0f, 0.0f, 100.0f}, 90.0f, icon);
}

// Level3: beside the side streets, gunmen 2 and 3 up the robot's street,
// each with his zones close around him.
void killStreet(eng::World& w, CityStreets& s, eng::Image& icon) {
  for (int n = 2; n <= 3; ++n) {
    const float k = static_cast<float>(n - 2);
    const Vector3 at(-5.2f + 1.2f * k, 0.0f, 10.0f + 2.0f * k);
    Gangster g = gangster(w, s, GangsterKind::Gunman, n, at, 180.0f, icon);
    // The muzzle on his line of sight, so his shots meet the robot he faces.
    g.gun->transform().setLocalPosition({0.0f, 0.0f, 1.0f});
    gunmanZones(w, g, at, n, 6.0f);
  }
}

// Level1: breakable parked cars along the far side of the street.
void parkedCars(eng::World& w) {
  for (int i = 0; i < 3; ++i) {
    const Vector3 at(-20.0f, 0.75f, 10.0f + 12.0f * static_cast<float>(i));
    GameObject& car = w.CreateObject("ParkedCar" + std::to_string(i + 1));
    car.transform().setPosition(at);
    auto* body = car.AddComponent<eng::Rigidbody>();
    body->setUseGravity(false);
    body->setConstraints(eng::kFreezeAll);
    car.AddComponent<eng::BoxCollider>()->setSize({2.0f, 1.5f, 4.0f});
    auto* smash = car.AddComponent<CarDestruction>();
    smash->Car = &car;
    for (auto [field, name] : {std::pair{&smash->ParticleSystem, "Sparks"}, std::pair{&smash->ParticleSystemTwo, "Wreck"}}) {
      GameObject& fx = w.CreateObject(std::string(name) + std::to_string(i + 1));
      fx.SetActive(false);
      *field = &fx;
    }
  }
}

}  // namespace

CityStreets BuildCityStreets(eng::World& w, int level) {
  CityStreets s;
  if (GameObject* ground = w.Find("Ground")) {
    w.System<eng::NavWorld>().settings.cellSize = 2.0f;
    ground->AddComponent<eng::NavWalkable>();
  }
  GameObject* canvas = w.Find("Canvas");
  GameObject* player = w.FindWithTag("Player");
  if (!canvas || !player) return s;
  eng::Image& icon = minimap(w, s, *canvas, *player);
  checkpoints(w, s, {20.0f, 0.0f, 0.0f});
  if (level == 2)
    engagementStreet(w, s, icon);
  else
    sideStreets(w, s, icon);
  if (level == 3) killStreet(w, s, icon);
  if (level == 1) parkedCars(w);
  if (level == 4) BuildParkedCar(w, {-9.0f, 0.55f, -2.0f});  // its enter zone holds the robot's start
  return s;
}

}  // namespace scenes
