/*
 * Assembles the player's armed craft on a level that the scaffold has already built. The camera,
 * the hub with its panels and an object named "Canvas" must exist, since they are used without a
 * check. The craft and its HurdleDetection come first, then the shot templates, then the launcher
 * that refers to them, and last the buttons that call the launcher, the craft and the hub. The
 * returned struct holds plain pointers to the main pieces.
 */
#include "scenes/ShootingCraft.h"

#include "combat/BulletFire.h"
#include "combat/DestroyController.h"
#include "combat/HurdleDetection.h"
#include "combat/SlowMotionMissile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "scenes/LevelScaffold.h"
#include "scenes/SceneObjects.h"
#include "shell/GameController.h"
#include "shell/GameDialogs_qx08.h"

namespace scenes {
namespace {
// The craft's box is 4 long, so its front face is 2 ahead of the centre. At 3.5, a shot of radius
// 0.2 has its rear at 3.3 and starts 1.3 clear of the box.
constexpr eng::Vector3 kNose{0.0f, 0.0f, 3.5f};

eng::GameObject& Projectile(eng::World& w, const std::string& name, eng::GameObject& holder,
                            eng::GameObject& explosion) {
  eng::GameObject& shot = w.CreateObject(name, &holder.transform());
  // The name also serves as the tag, so renaming a template changes what tag checks see.
  shot.setTag(name);
  auto* body = shot.AddComponent<eng::Rigidbody>();
  body->setMass(0.1f);
  body->setUseGravity(false);
  shot.AddComponent<eng::SphereCollider>()->setRadius(0.2f);
  AddChild(w, name + "Camera", shot).AddComponent<eng::Camera>()->setEnabled(false);
  shot.AddComponent<DestroyController>()->Expolision = &explosion;
  return shot;
}
}  // namespace

ShootingCraft BuildShootingCraft(eng::World& w, const LevelParts& level, const std::string& name,
                                 const eng::Vector3& at) {
  eng::GameObject& cam = *level.camera;
  // The camera object may already carry a Camera, so one is added only if missing.
  if (!cam.GetComponent<eng::Camera>()) cam.AddComponent<eng::Camera>();
  cam.AddComponent<GameController>();
  GameDialogs_qx08& hub = *level.hub;
  eng::GameObject& canvas = *w.Find("Canvas");

  ShootingCraft out;
  eng::GameObject& craft = w.CreateObject(name);
  craft.setTag("Player");
  craft.transform().setPosition(at);
  craft.AddComponent<eng::AudioSource>();
  auto* body = craft.AddComponent<eng::Rigidbody>();
  // Without gravity the craft keeps its height, and with rotation frozen a collision cannot turn
  // it.
  body->setUseGravity(false);
  body->setFreezeRotation(true);
  craft.AddComponent<eng::BoxCollider>()->setSize({2.0f, 1.5f, 4.0f});
  auto* hurdles = craft.AddComponent<HurdleDetection>();
  hurdles->healthBar = AddChild(w, "CraftHealthBar", canvas).AddComponent<eng::Image>();
  hurdles->crashS = {"crash", 0.5f};
  AddChild(w, "Fire", craft, false);
  AddChild(w, "Explosion", craft, false);

  eng::GameObject& holder = w.CreateObject("ShotTemplates");
  // Switching off the holder keeps the templates dormant while their own active flags stay on.
  holder.SetActive(false);
  // One explosion template is shared by the bullet and the missile.
  eng::GameObject& blast = w.CreateObject("ShotExplosion", &holder.transform());
  eng::GameObject& muzzle = w.CreateObject("MuzzleFlash", &holder.transform());

  eng::GameObject& launcher = AddChild(w, "BulletFirePoint", craft);
  launcher.transform().setLocalPosition(kNose);
  launcher.AddComponent<eng::AudioSource>();
  auto* fire = launcher.AddComponent<BulletFire>();
  fire->bulletPrefab = &Projectile(w, "Bullet", holder, blast);
  fire->missilePrefab = &Projectile(w, "Missile", holder, blast);
  fire->FireAudio = {"missileFire", 1.0f};
  fire->bulletSound = {"bulletFire", 0.3f};
  fire->speed = kShotSpeed;
  fire->zoomCamera = &AddChild(w, "ZoomCamera", craft);
  fire->zoomCamera->AddComponent<eng::Camera>();
  fire->zoomCamera2 = &AddChild(w, "ZoomCamera2", craft, false);
  fire->zoomCamera2->AddComponent<eng::Camera>();
  fire->firstbullef = &muzzle;
  eng::GameObject& aim = AddChild(w, "Aim", craft);
  aim.transform().setLocalPosition(kNose);
  aim.AddComponent<SlowMotionMissile>();

  AddButton(w, "BulletButton", hub.GameControls.get(), fire, "Fire1");
  AddButton(w, "MissileButton", hub.GameControls.get(), fire, "Fire2");
  AddButton(w, "LiftButton", hub.GameControls.get(), hurdles, "OnRefreshBtn");
  AddButton(w, "HealthButton", hub.GameControls.get(), &hub, "Dia_GetHealth");
  // Each string is both the button's name and the HurdleDetection operation it calls, so the two
  // must be renamed together.
  for (const char* refill : {"_25Health", "_50Health", "_75Health", "_1Health"})
    AddButton(w, refill, hub.DiagetHealth.get(), hurdles, refill);

  eng::GameObject& water = w.CreateObject("Daylight Water");
  // The box is 1 high, so its top lies 0.5 above its centre. For a craft at y = 30 the centre is
  // at 19.5 and the surface at 20.
  water.transform().setPosition(at + eng::Vector3(0.0f, -10.5f, 0.0f));
  water.AddComponent<eng::BoxCollider>()->setSize({400.0f, 1.0f, 400.0f});

  out.craft = &craft;
  out.launcher = &launcher;
  out.aim = &aim;
  out.fire = fire;
  out.hurdles = hurdles;
  return out;
}

eng::GameObject& PlaceDolar(eng::World& w, const eng::Vector3& at) {
  eng::GameObject& pickup = w.CreateObject("Dolar");
  pickup.transform().setPosition(at);
  pickup.AddComponent<eng::BoxCollider>();
  return pickup;
}

}  // namespace scenes
