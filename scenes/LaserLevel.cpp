/*
 * Assembles a level in which a robot at the bottom of a 2D field fires a beam up at a stack of
 * targets. BuildLaserGun makes the effect templates and the weapon, and returns pointers to the
 * pieces a caller may want to reach. One of these, the explosion template, goes to each
 * BuildLaserTarget call, so the gun has to be built before the targets. BuildLaserLevel joins both
 * to the shared scaffold.
 */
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
}  // namespace

LaserGun BuildLaserGun(eng::World& w, GameObject& parent, const eng::Vector3& local, bool firingAnimation) {
  LaserGun g;
  GameObject& holder = w.CreateObject("LaserTemplates");
  // The holder is switched off before it gets children, so the templates under it stay inactive in
  // the scene although their own active flags are not touched.
  holder.SetActive(false);
  GameObject& hit = effect(w, "LaserHit", holder);
  GameObject& melt = effect(w, "LaserMelt", holder);
  g.explosion = &effect(w, "TargetExplosion", holder);

  GameObject& gun = AddChild(w, "LaserGun", parent);
  gun.transform().setLocalPosition(local);
  g.gun = &gun;
  g.line = gun.AddComponent<eng::LineRenderer>();
  auto* anim = gun.AddComponent<eng::Animator>();
  if (firingAnimation) {
    // The event sits 0.3 into a clip of length 1 and names its method by string, so that string
    // must match the receiver's method exactly.
    anim->AddState("LaserFire", {"laserfire", 1.0f, {{kOpenAt, "actvieLaser", {}}}});
    auto* firing = gun.AddComponent<AnimatorBoolState>();
    // Both strings tie this component to the animator: the state must be the one added above, and
    // the parameter is the flag that code starting a shot has to set.
    firing->parameter = "startLaser";
    firing->state = "LaserFire";
  }
  LaserBeam& laser = *gun.AddComponent<LaserBeam>();
  g.beam = &laser;
  GameObject& muzzle = AddChild(w, "RayBegin", gun);
  muzzle.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
  g.glow = &AddChild(w, "LaserGlow", gun);
  laser.rayBeginPos = &muzzle.transform();
  // In BuildLaserLevel the gun ends up at y 0 and the muzzle at y 0.5, so a length of 20 reaches y
  // 20.5, past the top target's upper edge at 14.5.
  laser.maxLaserSize = 20.0f;
  laser.laserGlowMultiplier = 0.1f;
  laser.laserHitEmitter = &hit;
  laser.laserMeltEmitter = &melt;
  laser.laserDamage = 25;
  // At 25 damage a second a full shot deals 100: enough for two targets of 40 Health and half of a
  // third, so clearing the level takes more than one shot.
  laser.rayDuration = 4.0f;
  laser.laserGlow = &g.glow->transform();
  return g;
}

// The target keeps a pointer to the explosion template, not its own copy, so the template must
// outlive it. Several targets can share one.
EnemyHealth& BuildLaserTarget(eng::World& w, const std::string& name, const eng::Vector3& at, float health,
                              GameObject& explosion) {
  GameObject& t = w.CreateObject(name);
  t.setTag("Enemy");
  t.transform().setPosition(at);
  t.AddComponent<eng::BoxCollider2D>()->setSize({3.0f, 1.0f});
  auto* h = t.AddComponent<EnemyHealth>();
  h->Health = health;
  h->explosionFabs = &explosion;
  // The box reaches 0.5 above the centre, which leaves the bar 0.3 clear of its top edge. Any
  // further child belongs after this one, since the bar is expected to come first.
  AddChild(w, "HealthBar", t).transform().setLocalPosition({0.0f, 0.8f, 0.0f});
  return *h;
}

void BuildLaserLevel(eng::World& w) {
  // The default arguments also bring in the vehicle manager, its cars and the ground, but no orbit
  // camera.
  BuildLevelScaffold(w);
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

  const LaserGun gun = BuildLaserGun(w, robot, {0.0f, 2.0f, 0.0f});
  for (int n = 1; n <= 3; ++n)
    BuildLaserTarget(w, "Target" + std::to_string(n), {0.0f, 2.0f + 4.0f * static_cast<float>(n), 0.0f}, 40.0f,
                     *gun.explosion);
  w.CreateObject("LaserObjective").AddComponent<EnemyConnter>();
}

}  // namespace scenes
