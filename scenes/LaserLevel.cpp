#include "scenes/LaserLevel.h"

#include <string>

#include "combat/EnemyConnter.h"
#include "combat/EnemyHealth.h"
#include "combat/LaserBeam.h"
#include "combat/RadarSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/AnimatorBoolState.h"
#include "scenes/LevelScaffold.h"
#include "scenes/SceneObjects.h"

namespace scenes {

using eng::GameObject;

namespace {
constexpr float kOpenAt = 0.3f;  // into the firing clip

GameObject& effect(eng::World& w, const std::string& name, GameObject& holder) {
  GameObject& o = AddChild(w, name, holder);
  o.AddComponent<eng::ParticleSystem>();
  return o;
}

void target(eng::World& w, int n, float y, GameObject& explosion) {
  GameObject& t = w.CreateObject("Target" + std::to_string(n));
  t.setTag("Enemy");
  t.transform().setPosition({0.0f, y, 0.0f});
  t.AddComponent<eng::BoxCollider2D>()->setSize({3.0f, 1.0f});
  auto* health = t.AddComponent<EnemyHealth>();
  health->Health = 40.0f;
  health->explosionFabs = &explosion;
  AddChild(w, "HealthBar", t).transform().setLocalPosition({0.0f, 0.8f, 0.0f});
}
}  // namespace

void BuildLaserLevel(eng::World& w) {
  BuildLevelScaffold(w);
  GameObject& holder = w.CreateObject("LaserTemplates");
  holder.SetActive(false);
  GameObject& hit = effect(w, "LaserHit", holder);
  GameObject& melt = effect(w, "LaserMelt", holder);
  GameObject& explosion = effect(w, "TargetExplosion", holder);

  GameObject& robot = w.CreateObject("LaserRobot");
  robot.setTag("Player");
  robot.transform().setPosition({0.0f, -2.0f, 0.0f});
  auto* hum = robot.AddComponent<eng::AudioSource>();
  hum->clip = {"laserhum", 4.0f};
  hum->loop = true;
  hum->playOnAwake = true;
  auto* radar = robot.AddComponent<RadarSystem>();
  radar->Size = 120.0f;
  radar->Distance = 10.0f;
  radar->Navtexture = {{"radarblip", 8, 8}};
  radar->EnemyTag = {"Enemy"};
  radar->NavBG = {"radarbg", 128, 128};
  radar->NavCompass = {"radarcompass", 32, 32};
  radar->PositionOffset = {10.0f, 10.0f};
  radar->PositionAlignment = Alignment::RightTop;

  GameObject& gun = AddChild(w, "LaserGun", robot);
  gun.transform().setLocalPosition({0.0f, 2.0f, 0.0f});
  gun.AddComponent<eng::LineRenderer>();
  auto* anim = gun.AddComponent<eng::Animator>();
  anim->AddState("LaserFire", {"laserfire", 1.0f, {{kOpenAt, "actvieLaser", {}}}});
  auto* firing = gun.AddComponent<AnimatorBoolState>();
  firing->parameter = "startLaser";
  firing->state = "LaserFire";
  auto* laser = gun.AddComponent<LaserBeam>();
  GameObject& muzzle = AddChild(w, "RayBegin", gun);
  muzzle.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
  GameObject& glow = AddChild(w, "LaserGlow", gun);
  laser->rayBeginPos = &muzzle.transform();
  laser->maxLaserSize = 20.0f;
  laser->laserGlowMultiplier = 0.1f;
  laser->laserHitEmitter = &hit;
  laser->laserMeltEmitter = &melt;
  laser->laserDamage = 25;
  laser->rayDuration = 4.0f;
  laser->laserGlow = &glow.transform();

  for (int n = 1; n <= 3; ++n) target(w, n, 2.0f + 4.0f * static_cast<float>(n), explosion);
  w.CreateObject("LaserObjective").AddComponent<EnemyConnter>();
}

}  // namespace scenes
