/*
 * Eight level builders differ only in their data: each hands a craft name and a list of enemy
 * setups to BuildShootingLevel, which does the building. The lists come from three small
 * factories, one per enemy kind, that fix the shape of the path and take the varying numbers as
 * arguments. The craft needs the scaffold's parts, and the enemies need both the craft and the
 * shot template, so the building order matters.
 */
#include "scenes/ShootingLevels.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "modes/startmission_qx08.h"
#include "scenes/LevelScaffold.h"
#include "scenes/ShootingCraft.h"
#include "scenes/ShootingEnemies.h"

namespace scenes {
namespace {
using Kind = ShootingEnemyKind;
// Target ends its paths at this same x 0 and height 10, written there as plain numbers, so moving
// the craft means changing both.
constexpr eng::Vector3 kCraftAt{0.0f, 10.0f, 0.0f};

// The scaffold, the craft, its pickup and the enemies, in that order.
void BuildShootingLevel(eng::World& w, const std::string& craftName, const std::vector<ShootingEnemySetup>& enemies) {
  LevelParts level = BuildLevelScaffold(w, false);
  level.camera->GetComponent<startmission_qx08>()->setEnabled(false);
  ShootingCraft craft = BuildShootingCraft(w, level, craftName, kCraftAt);
  PlaceDolar(w, kCraftAt + eng::Vector3(0.0f, 3.0f, 0.0f));
  eng::GameObject& shot = BuildShootingEnemyShot(w);
  // All enemies share the one shot template and take the player's craft as their target, so both
  // must exist before this loop.
  for (const ShootingEnemySetup& e : enemies) PlaceShootingEnemy(w, e, *craft.craft, shot);
}

// An enemy craft flying in from `from` to a stop on the line of fire at `stopAt` ahead.
ShootingEnemySetup Target(const std::string& name, const eng::Vector3& from, float stopAt, float speed) {
  // From (-30, 10, 50) with `stopAt` 40 the path runs through (-9, 10, 45) to (0, 10, 40). The
  // middle point takes out 70% of the sideways offset, so the last leg is short. Range and attack
  // rate are 0 because a craft carries no gun.
  return {Kind::Craft, name, {from, {from.x * 0.3f, 10.0f, stopAt + 5.0f}, {0.0f, 10.0f, stopAt}}, speed, 0, 0};
}
ShootingEnemySetup Gunman(const eng::Vector3& from, const eng::Vector3& stance, float rate) {
  // The stance (14, 8, 30) is about 33 units from kCraftAt, well inside the range of 60.
  return {Kind::Gunman, "gangester", {from, stance}, 2.0f, 60.0f, rate};
}
ShootingEnemySetup Heli(const std::string& name, float z, float height, float rate) {
  // It crosses from x 25 to x -25 at a fixed `z`. At the ends, with `z` 15 and height 12, it is
  // about 29 units from kCraftAt, so the range of 40 covers the whole crossing.
  return {Kind::Heli, name, {{25.0f, height, z}, {-25.0f, height, z}}, 4.0f, 40.0f, rate};
}
}  // namespace

void BuildHeli1(eng::World& w) {
  BuildShootingLevel(w, "PlayerHeli",
                     {Target("EnemyCraft1", {-30, 10, 50}, 40, 6), Gunman({20, 8, 30}, {14, 8, 30}, 5),
                      Heli("EnemyHeli1", 15, 12, 3)});
}

void BuildHeli2(eng::World& w) {
  BuildShootingLevel(w, "PlayerHeli",
                     {Target("EnemyCraft1", {30, 10, 60}, 45, 6), Gunman({20, 8, 30}, {14, 8, 30}, 4),
                      Gunman({-20, 8, 35}, {-14, 8, 35}, 4)});
}

// The second helicopter crosses at z -15, behind the player, and 2 units higher than the first.
void BuildHeli3(eng::World& w) {
  BuildShootingLevel(w, "PlayerHeli",
                     {Target("EnemyCraft1", {-40, 10, 60}, 50, 8), Heli("EnemyHeli1", 15, 12, 3),
                      Heli("EnemyHeli2", -15, 14, 3)});
}

// The rates are seconds between shots, so the gunmen's 3 here is faster fire than the 5 of
// BuildHeli1.
void BuildHeli4(eng::World& w) {
  BuildShootingLevel(w, "PlayerHeli",
                     {Target("EnemyCraft1", {40, 10, 70}, 55, 8), Gunman({20, 8, 30}, {14, 8, 30}, 3),
                      Gunman({-20, 8, 35}, {-14, 8, 35}, 3), Heli("EnemyHeli1", 15, 12, 2)});
}

void BuildJet1(eng::World& w) {
  BuildShootingLevel(w, "PlayerJet", {Target("EnemyJet1", {-30, 10, 60}, 45, 10), Heli("EnemyHeli1", 15, 12, 3)});
}

void BuildJet2(eng::World& w) {
  BuildShootingLevel(w, "PlayerJet",
                     {Target("EnemyJet1", {30, 10, 70}, 50, 10), Heli("EnemyHeli1", 15, 12, 3),
                      Gunman({20, 8, 30}, {14, 8, 30}, 4)});
}

void BuildJet3(eng::World& w) {
  BuildShootingLevel(w, "PlayerJet",
                     {Target("EnemyJet1", {-40, 10, 80}, 55, 12), Heli("EnemyHeli1", 15, 12, 2),
                      Heli("EnemyHeli2", -15, 14, 2)});
}

void BuildJet4(eng::World& w) {
  BuildShootingLevel(w, "PlayerJet",
                     {Target("EnemyJet1", {40, 10, 90}, 60, 12), Heli("EnemyHeli1", 15, 12, 2),
                      Heli("EnemyHeli2", -15, 14, 2), Gunman({20, 8, 30}, {14, 8, 30}, 3)});
}

}  // namespace scenes
