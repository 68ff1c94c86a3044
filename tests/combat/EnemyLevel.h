#pragma once
// A small level for the enemy tests: the player's body "char_shadow" (tag
// "Player"; a dynamic body without gravity that the test places), the
// player's fist "punch1" (tag "player_punch1", a kinematic body with a live
// capsule, parked far away), a minimap icon image, the enemy shot template,
// and gangsters built by the scenes' builder. Frames are one physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "scenes/Gangsters.h"

struct EnemyLevel : ::testing::Test {
  static constexpr float kStep = 0.02f;
  static constexpr eng::Vector3 kAway{0.0f, 0.0f, -500.0f};
  eng::World world;
  eng::GameObject* player = nullptr;
  eng::GameObject* fist = nullptr;
  eng::Image* icon = nullptr;
  eng::GameObject* shot = nullptr;

  EnemyLevel() {
    player = &world.CreateObject("char_shadow");
    player->setTag("Player");
    player->transform().setPosition(kAway);
    auto* body = player->AddComponent<eng::Rigidbody>();
    body->setUseGravity(false);
    body->setFreezeRotation(true);
    auto* capsule = player->AddComponent<eng::CapsuleCollider>();
    capsule->setCenter({0.0f, 1.0f, 0.0f});
    capsule->setHeight(2.0f);
    capsule->setRadius(0.5f);

    fist = &world.CreateObject("punch1");
    fist->setTag("player_punch1");
    fist->transform().setPosition(kAway + eng::Vector3(50.0f, 0.0f, 0.0f));
    fist->AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    fist->AddComponent<eng::SphereCollider>()->setRadius(0.3f);

    eng::GameObject& canvas = world.CreateObject("Canvas");
    icon = world.CreateObject("EnemyIcon", &canvas.transform()).AddComponent<eng::Image>();
    shot = &scenes::BuildEnemyShot(world);
  }

  scenes::Gangster Add(scenes::GangsterKind kind, int number, const eng::Vector3& at, eng::GameObject* path = nullptr) {
    scenes::GangsterSetup setup;
    setup.kind = kind;
    setup.number = number;
    setup.at = at;
    setup.player = &player->transform();
    setup.path = path;
    setup.icon = icon;
    setup.shot = shot;
    return scenes::BuildGangster(world, setup);
  }

  // Places the player (its body stopped) or the fist.
  void PlayerAt(const eng::Vector3& at) {
    player->transform().setPosition(at);
    player->GetComponent<eng::Rigidbody>()->setVelocity({});
  }
  void PunchAt(const eng::Vector3& at) { fist->transform().setPosition(at); }
  void Frames(int n) { world.RunFrames(n, kStep); }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }
};
