#pragma once
// A small shooting level for the combat tests: the level scaffold with the
// player's craft "PlayerHeli" at (0, 10, 0) facing +z (launcher, aim,
// buttons, health panel, water) and the enemies' shot template; enemies are
// placed with the scenes' builder. The mission counts as started (as after
// the cut-scene). Frames are one physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/BulletFire.h"
#include "combat/DestroyController.h"
#include "combat/HurdleDetection.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/startmission_qx08.h"
#include "scenes/LevelScaffold.h"
#include "scenes/ShootingCraft.h"
#include "scenes/ShootingEnemies.h"
#include "shell/GameDialogs_qx08.h"

struct ShootingLevel : ::testing::Test {
  static constexpr float kStep = 0.02f;
  static constexpr eng::Vector3 kCraftAt{0.0f, 10.0f, 0.0f};
  eng::World world;
  scenes::LevelParts level;
  scenes::ShootingCraft craft;
  eng::GameObject* shot = nullptr;

  ShootingLevel() {
    startmission_qx08::isMissionStarted = true;
    level = scenes::BuildLevelScaffold(world, false);
    level.camera->GetComponent<startmission_qx08>()->setEnabled(false);
    craft = scenes::BuildShootingCraft(world, level, "PlayerHeli", kCraftAt);
    shot = &scenes::BuildShootingEnemyShot(world);
  }

  scenes::ShootingEnemy Add(scenes::ShootingEnemyKind kind, const std::string& name,
                            const std::vector<eng::Vector3>& path, float range = 0.0f, float rate = 5.0f) {
    scenes::ShootingEnemySetup s;
    s.kind = kind;
    s.name = name;
    s.path = path;
    s.range = range;
    s.attackRate = rate;
    return scenes::PlaceShootingEnemy(world, s, *craft.craft, *shot);
  }
  // An enemy craft standing on the line of fire, `ahead` units in front.
  scenes::ShootingEnemy Target(float ahead = 10.0f) {
    return Add(scenes::ShootingEnemyKind::Craft, "EnemyCraft1", {kCraftAt + eng::Vector3(0, 0, ahead)});
  }
  // Turns the aim to the empty sky, so no shot becomes a slow-motion shot.
  void AimAtSky() { craft.aim->transform().setLocalRotation(eng::Quaternion::Euler(-90, 0, 0)); }

  void Frames(int n) { world.RunFrames(n, kStep); }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }
  void Press(const char* button) { ASSERT_TRUE(eng::PressButton(world, button)) << button; }
  // Waits for the launcher to re-arm, then presses the button.
  void Shoot(const char* button = "BulletButton") {
    for (int i = 0; i < 200 && !(craft.fire->canAttack && DestroyController::canPlayerAttack); ++i) Frames(1);
    Press(button);
  }
  bool Shown(const char* name) {
    eng::GameObject* o = world.Find(name);
    return o && o->activeInHierarchy();
  }
  bool CameraOn(eng::GameObject* o) { return o->GetComponent<eng::Camera>()->enabled(); }
  bool ChildCameraOn(eng::GameObject* o, const char* child) {
    return o->transform().Find(child)->gameObject().GetComponent<eng::Camera>()->enabled();
  }
  float Health(eng::GameObject* enemy) {
    return enemy->transform().Find("HealthBar")->gameObject().GetComponent<eng::Image>()->fillAmount();
  }
  GameDialogs_qx08& hub() { return *level.hub; }
};
