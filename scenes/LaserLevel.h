#pragma once
// The laser level of the screens build ("level4", the car list's fourth),
// and the builders of its weapon and targets.
//
// The level: the hub scaffold; the laser robot "LaserRobot" (tag "Player",
// its hum on an audio source, the radar overlay over the "Enemy" targets)
// carrying the laser gun at the bottom of the 2D field; three targets
// "Target1".."Target3" (Health 40, so 1.6 s of beam each) stacked up the beam
// at y 6, 10 and 14; and the objective (EnemyConnter). A tap anywhere fires.
#include <string>

#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
class LineRenderer;
}  // namespace eng
class LaserBeam;
class EnemyHealth;

namespace scenes {

struct LaserGun {
  eng::GameObject* gun = nullptr;
  LaserBeam* beam = nullptr;
  eng::LineRenderer* line = nullptr;
  eng::GameObject* glow = nullptr;
  eng::GameObject* explosion = nullptr;  // the targets' explosion template
};

// "LaserGun" under `parent` at `local`, aiming up: its line renderer,
// animator and LaserBeam (20 long, glow factor 0.1, laserDamage 25, 4 s
// shots) with the muzzle "RayBegin" 0.5 above it and the glow marker
// "LaserGlow"; the effects "LaserHit", "LaserMelt" and "TargetExplosion"
// under the inactive "LaserTemplates". With `firingAnimation` the animator
// plays "LaserFire" while "startLaser" is set, and that clip opens the beam
// 0.3 s in; without it nothing opens the beam but a call.
LaserGun BuildLaserGun(eng::World& w, eng::GameObject& parent, const eng::Vector3& local, bool firingAnimation = true);

// A target "name" (tag "Enemy", a 3 x 1 box in the 2D world) at `at` with
// its EnemyHealth and the bar "HealthBar" as its first child.
EnemyHealth& BuildLaserTarget(eng::World& w, const std::string& name, const eng::Vector3& at, float health,
                              eng::GameObject& explosion);

void BuildLaserLevel(eng::World& w);

}  // namespace scenes
