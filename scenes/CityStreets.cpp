/*
 * Builds the streets around the robot and supplies the helpers that place gangsters in them.
 * BuildCityStreets makes the ground walkable, then builds the minimap and the checkpoints, and
 * returns a CityStreets that later calls share: PlaceGangster reads the enemy icon from it, keeps
 * the gunmen's shot template in it and appends to its list. So call BuildCityStreets first and
 * pass that same object on. Hit counters and zones are added afterwards, to a gangster that
 * PlaceGangster returned.
 */
#include "scenes/CityStreets.h"

#include <string>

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
#include "missions/CheckpointController.h"
#include "missions/CheckpointTriggers.h"
#include "missions/MakeMapobject.h"
#include "missions/MiniMapController.h"
#include "scenes/KillCountStreet.h"

namespace scenes {

using eng::GameObject;
using eng::Vector3;

// Callers attach their own script to the returned object, which has only the collider so far. A
// height of 4 placed at y = 1 reaches from -1 to 3, so such a box covers the ground.
GameObject& BuildTriggerBox(eng::World& w, const std::string& name, const Vector3& at, const Vector3& size) {
  GameObject& o = w.CreateObject(name);
  o.transform().setPosition(at);
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->setSize(size);
  box->setIsTrigger(true);
  return o;
}

namespace {

eng::Image& iconTemplate(eng::World& w, const std::string& name, GameObject& holder) {
  GameObject& o = w.CreateObject(name, &holder.transform());
  o.AddComponent<eng::RectTransform>()->sizeDelta = {12.0f, 12.0f};
  return *o.AddComponent<eng::Image>();
}

// The minimap in the canvas's bottom-left corner, its map camera high above
// the streets; returns the enemy icon image.
eng::Image& minimap(eng::World& w, CityStreets& s, GameObject& canvas, GameObject& player) {
  GameObject& icons = w.CreateObject("MapIcons", &canvas.transform());
  // The holder is inactive, so the two icon images under it are not drawn on the canvas
  // themselves; the map icons refer to them.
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
  // Anchors and pivot all sit at the bottom-left corner, so offset and size read directly: the map
  // spans 20 to 240 both ways from that corner.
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
    // With the origin BuildCityStreets passes, (20, 0, 0), the gates stand at x = 20 and z = 40,
    // 80 and 120. They enter the list in that order, inactive.
    gate.transform().setPosition(origin + Vector3(0.0f, 0.0f, 40.0f * static_cast<float>(i)));
    gate.SetActive(false);
    gates->checkpoints.emplace_back(&gate);
  }
  BuildTriggerBox(w, "CheckpointReset", origin + Vector3(0.0f, 1.0f, -20.0f), {8.0f, 4.0f, 2.0f})
      .AddComponent<pointresetscript>();

  GameObject* car = w.Find("PlayerCar");
  // Without a player car the gates and the reset zone are still there, but no arrow or checkpoint
  // boxes are built and `s.arrow` stays null.
  if (!car) return;
  GameObject& rig = w.CreateObject("ArrowRig", &car->transform());
  rig.transform().setLocalPosition({0.0f, 2.0f, 0.0f});
  // Kinematic, so gravity and collisions don't carry the rig away from the car it is parented to.
  rig.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  auto* volume = rig.AddComponent<eng::SphereCollider>();
  volume->setRadius(1.5f);
  volume->setIsTrigger(true);
  GameObject& arrow = w.CreateObject("Arrow", &rig.transform());
  auto* guide = rig.AddComponent<ArrowController>();
  guide->Arrow = &arrow;
  // Pointers to the four separate fields let the loop fill them by index. The first three boxes
  // stand 40, 80 and 120 up the street, where the gates are; the fourth, at 160, has no gate.
  eng::Ref<GameObject>* points[] = {&guide->checkpoint1, &guide->checkpoint2, &guide->checkpoint3,
                                    &guide->checkpoint4};
  for (int i = 0; i < 4; ++i)
    *points[i] = &BuildTriggerBox(w, "checkpoint" + std::to_string(i + 1),
                          origin + Vector3(0.0f, 1.0f, 40.0f * static_cast<float>(i + 1)), {6.0f, 4.0f, 2.0f});
  s.arrow = &arrow;
}

}  // namespace

Gangster PlaceGangster(eng::World& w, CityStreets& s, GangsterKind kind, int number, const Vector3& at, float yaw,
                       GameObject* path, const std::string& name) {
  GangsterSetup setup;
  setup.name = name;
  setup.kind = kind;
  setup.number = number;
  setup.at = at;
  setup.yaw = yaw;
  if (GameObject* player = w.FindWithTag("Player")) setup.player = &player->transform();
  setup.path = path;
  setup.icon = s.enemyIcon;
  // The first gunman placed builds the shot template and later ones reuse it through `s`.
  if (kind == GangsterKind::Gunman) {
    if (!s.shot) s.shot = &BuildEnemyShot(w);
    setup.shot = s.shot;
  }
  s.gangsters.push_back(BuildGangster(w, setup));
  // The caller gets a copy of the list entry. Its pointers lead to the same objects, so changes
  // made through them reach the level, while changes to the copy's own fields don't reach
  // `s.gangsters`.
  return s.gangsters.back();
}

// The counter sits on the body and is wired to the bar's image, the gun and the icon holder.
// `body` and `healthBar` are dereferenced, so both must be set. PlaceGunmanZones calls this
// itself; calling it again for the same gunman would add a second counter.
void AddGunmanHitCounter(const Gangster& g) {
  auto* hits = g.body->AddComponent<GangstersHit_counter>();
  hits->healthbar = g.healthBar->GetComponent<eng::Image>();
  hits->Gangster = g.body;
  hits->shotspawn = g.gun;
  hits->minimapicon = g.iconHolder;
}

// Gunman n's entry zone (`reach` wide) and wider exit zone around `at`, and
// his health bar.
void PlaceGunmanZones(eng::World& w, const Gangster& g, const Vector3& at, int n, float reach) {
  const std::string number = std::to_string(n);
  // The exit zone is 16 wider than the entry, 8 on each side: a reach of 24 gives an exit 40 wide.
  // A player stepping back over the entry's edge is therefore still inside the exit zone.
  GameObject& exit = BuildTriggerBox(w, "ExitPlayer_firegangster" + number, at, {reach + 16.0f, 6.0f, reach + 16.0f});
  exit.SetActive(false);
  exit.AddComponent<ExitPlayer>()->minimapicon = g.iconHolder;
  GameObject& entry = BuildTriggerBox(w, "Gangster" + number + "_firehit", at, {reach, 6.0f, reach});
  auto* wake = entry.AddComponent<Gangster_hit>();
  wake->minimapicon = g.iconHolder;
  wake->Exitplayer = &exit;
  AddGunmanHitCounter(g);
}

// The height the streets' navigation mesh holds a walker's feet at, a cell
// above the ground's top. A patroller moves on within 0.1 of a waypoint
// measured in 3D, so his waypoints stand at this height.
constexpr float kStreetFeet = 0.2f;

// Gangsters of each kind beside the streets, off the robot's run.
void PlaceSideStreetGangsters(eng::World& w, CityStreets& s, SideStreetKills kills) {
  const bool all = kills == SideStreetKills::All;
  GameObject& beat =
      BuildWaypointPath(w, "GunmanPath", {{40, kStreetFeet, 20}, {40, kStreetFeet, 60}, {60, kStreetFeet, 60}});
  // The entry zone covers x 28 to 52 and z 18 to 42, so it takes in the gunman's start at z = 20.
  // The zones have no parent and stay put while he walks on to z = 60.
  PlaceGunmanZones(w, PlaceGangster(w, s, GangsterKind::Gunman, 1, {40.0f, 0.0f, 20.0f}, 0.0f, &beat), {40.0f, 0.0f, 30.0f});
  const Gangster fighter =
      PlaceGangster(w, s, GangsterKind::Fighter, 1, {-40.0f, 0.0f, 40.0f}, 90.0f, nullptr, all ? "Gangster1_Fighter" : "");
  GameObject& round = BuildWaypointPath(w, "AxemanPath", {{40, kStreetFeet, 90}, {50, kStreetFeet, 100}});
  const Gangster axeMan =
      PlaceGangster(w, s, GangsterKind::AxeMan, 1, {40.0f, 0.0f, 90.0f}, 0.0f, &round, all ? "Gangster1_Axeman" : "");
  const Gangster stickMan =
      PlaceGangster(w, s, GangsterKind::StickMan, 1, {-40.0f, 0.0f, 100.0f}, 90.0f, nullptr, all ? "Gangster1_AxemanG4" : "");
  // With GunmanOnly the three melee men get no counters; the gunman has his from PlaceGunmanZones
  // either way.
  if (!all) return;
  for (const Gangster* g : {&fighter, &axeMan, &stickMan}) AddMeleeHitCounter(*g);
}

CityStreets BuildCityStreets(eng::World& w) {
  CityStreets s;
  if (GameObject* ground = w.Find("Ground")) {
    w.System<eng::NavWorld>().settings.cellSize = 2.0f;
    ground->AddComponent<eng::NavWalkable>();
  }
  GameObject* canvas = w.Find("Canvas");
  GameObject* player = w.FindWithTag("Player");
  // A level with no canvas or player gets its fields back null: the ground is already walkable,
  // but there is no minimap, gate or arrow.
  if (!canvas || !player) return s;
  s.enemyIcon = &minimap(w, s, *canvas, *player);
  checkpoints(w, s, {20.0f, 0.0f, 0.0f});
  return s;
}

}  // namespace scenes
