#pragma once
// The enemy level with ground under it, robots and the SWAT man from the
// scenes' builders, zone volumes and a "bolt" the test pushes into a robot.
#include <string>

#include "EnemyLevel.h"
#include "engine/physics/Collision.h"
#include "scenes/EnemyRobot.h"

struct RobotLevel : EnemyLevel {
  static constexpr eng::Vector3 kChest{0.0f, 1.0f, 0.0f};  // a robot's patrol height
  eng::GameObject* bolt = nullptr;
  eng::GameObject* car = nullptr;

  RobotLevel() {
    eng::GameObject& ground = world.CreateObject("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<eng::BoxCollider>()->setSize({1000.0f, 1.0f, 1000.0f});
    bolt = &world.CreateObject("PlayerShot");
    bolt->setTag("bolt");
    bolt->transform().setPosition(kAway + eng::Vector3(-50.0f, 0.0f, 0.0f));
    bolt->AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    bolt->AddComponent<eng::SphereCollider>()->setRadius(0.3f);
    car = &world.CreateObject("PlayerCar");
    car->transform().setPosition({0.0f, 0.0f, -200.0f});
  }

  scenes::EnemyRobot Robot(int number, const eng::Vector3& at, bool sight = false, float yaw = 0.0f) {
    scenes::EnemyRobotSetup s;
    s.number = number;
    s.sight = sight;
    s.at = at;
    s.yaw = yaw;
    s.player = &player->transform();
    s.car = &car->transform();
    s.icon = icon;
    s.shot = shot;
    eng::GameObject& path = scenes::BuildWaypointPath(world, "RobotPath" + std::to_string(number),
                                                      {at + kChest, at + kChest + eng::Vector3(0.0f, 0.0f, 0.5f)});
    s.path = &path;
    return scenes::BuildEnemyRobot(world, s);
  }

  // A box trigger of `size` at `at`, carrying T.
  template <class T>
  T* Zone(const std::string& name, const eng::Vector3& at, float size = 6.0f) {
    eng::GameObject& o = world.CreateObject(name);
    o.transform().setPosition(at);
    auto* box = o.AddComponent<eng::BoxCollider>();
    box->setSize({size, 4.0f, size});
    box->setIsTrigger(true);
    return o.AddComponent<T>();
  }

  // One bolt hit on the robot's body.
  void Shoot(const scenes::EnemyRobot& r) {
    bolt->transform().setPosition(r.body->transform().position());
    Frames(2);
    bolt->transform().setPosition(kAway + eng::Vector3(-50.0f, 0.0f, 0.0f));
    Frames(2);
  }
};
