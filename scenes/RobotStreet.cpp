/*
 * Fills the city streets with enemies: it gathers the setup of each gunman, hands it to the
 * builders and lays trigger volumes near them. The gunmen share one shot template kept in
 * CityStreets and made on first need. Player and car are looked up at the moment a gunman is
 * built, so they must already be in the world to be found; otherwise the setup carries null.
 */
#include "scenes/RobotStreet.h"

#include <string>

#include "combat/RobotZones.h"
#include "combat/Showrobot.h"
#include "engine/core/World.h"

namespace scenes {

using eng::GameObject;
using eng::Vector3;

namespace {
constexpr Vector3 kChest{0.0f, 1.0f, 0.0f};

eng::Transform* playerTransform(eng::World& w) {
  GameObject* p = w.FindWithTag("Player");
  return p ? &p->transform() : nullptr;
}

eng::Transform* carTransform(eng::World& w) {
  GameObject* car = w.Find("PlayerCar");
  return car ? &car->transform() : nullptr;
}

GameObject& shotTemplate(eng::World& w, CityStreets& s) {
  if (!s.shot) s.shot = &BuildEnemyShot(w);
  return *s.shot;
}

EnemyRobot robot(eng::World& w, CityStreets& s, int number, bool sight, const Vector3& at, float yaw,
                 GameObject* path) {
  EnemyRobotSetup setup;
  setup.number = number;
  setup.sight = sight;
  setup.at = at;
  setup.yaw = yaw;
  setup.player = playerTransform(w);
  setup.car = carTransform(w);
  setup.path = path;
  setup.icon = s.enemyIcon;
  setup.shot = &shotTemplate(w, s);
  return BuildEnemyRobot(w, setup);
}

// A patrol beat of two points, 1 unit up.
GameObject& beat(eng::World& w, const std::string& name, const Vector3& from, const Vector3& to) {
  return BuildWaypointPath(w, name, {from + kChest, to + kChest});
}
}  // namespace

EnemyRobot PlaceEnemyRobot(eng::World& w, CityStreets& s, int number, const Vector3& at, float yaw, float reach,
                           GameObject* path) {
  EnemyRobot r = robot(w, s, number, false, at, yaw, path);
  // The zone is an object of its own, not a child of the robot, so it stays around the starting
  // point while a patrolling robot walks its path.
  GameObject& zone =
      BuildTriggerBox(w, "enemyhitfire" + std::to_string(number), at + kChest, {reach, 4.0f, reach});
  zone.AddComponent<Enemyhitfire>()->Enemyhealthbar = r.bar;
  return r;
}

void PlaceRobotStreet(eng::World& w, CityStreets& s) {
  auto* show = w.CreateObject("RobotShow").AddComponent<Showrobot>();
  eng::Ref<GameObject>* fields[] = {&show->enemyrobot1, &show->enemyrobot2, &show->enemyrobot3,
                                    &show->enemyrobot4, &show->enemyrobot5, &show->enemyrobot6};
  EnemyRobot robots[6];
  robots[0] = robot(w, s, 1, true, {25.0f, 0.0f, 120.0f}, 0.0f,
                    &beat(w, "SightRobotPath", {25.0f, 0.0f, 120.0f}, {25.0f, 0.0f, 140.0f}));
  // The centre, z 130, is halfway along the beat from 120 to 140, so the patrol passes through it.
  BuildTriggerBox(w, "RobotFireOff", Vector3(25.0f, 0.0f, 130.0f) + kChest, {4.0f, 4.0f, 4.0f})
      .AddComponent<EnemyFireoff>();
  // With the default reach of 6 the zones of robots 2 and 3 cover x -7.8 to -1.8, which leaves x =
  // 0 clear.
  robots[1] = PlaceEnemyRobot(w, s, 2, {-4.8f, 0.0f, 12.0f}, 180.0f);
  robots[2] = PlaceEnemyRobot(w, s, 3, {-4.8f, 0.0f, 16.0f}, 180.0f);
  for (int n = 4; n <= 6; ++n) {
    // Robots 4, 5 and 6 stand at z 45, 60 and 75.
    const Vector3 at(-25.0f, 0.0f, 45.0f + 15.0f * static_cast<float>(n - 4));
    robots[n - 1] = PlaceEnemyRobot(w, s, n, at, 90.0f, 10.0f,
                                    &beat(w, "RobotPath" + std::to_string(n), at, at + Vector3(0.0f, 0.0f, 6.0f)));
  }
  for (int i = 0; i < 6; ++i) {
    // Slot i of fields takes robot i + 1, so both arrays must keep the same order.
    robots[i].body->SetActive(false);
    *fields[i] = robots[i].body;
  }
}

SwatMan PlaceSwatPost(eng::World& w, CityStreets& s, const Vector3& at, float yaw) {
  SwatMan m = BuildSwatMan(w, at, yaw, playerTransform(w), &shotTemplate(w, s));
  // The zone's centre is 6 units ahead and its half depth 5, so facing along an axis it runs from
  // 1 to 11 units in front of him.
  const Vector3 ahead = m.body->transform().forward() * 6.0f;
  BuildTriggerBox(w, "enemyhitfireswat1", at + kChest + ahead, {10.0f, 4.0f, 10.0f}).AddComponent<Enemyhitfire>();
  return m;
}

}  // namespace scenes
