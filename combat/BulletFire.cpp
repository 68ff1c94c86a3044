/*
 * Fires the player's bullets and missiles and, for a slow-motion shot, changes cameras and time
 * scale around the flight. The keys and the Fire1 and Fire2 operations meet in fire(), which
 * launches a copy and hands it to CheckSlowMotion(). Static flags in DestroyController carry the
 * outcome back: canPlayerAttack allows the next shot, and endSlowMotion makes Update() start the
 * return to the normal view.
 */
#include "combat/BulletFire.h"

#include "combat/DestroyController.h"
#include "combat/ShootingView.h"
#include "combat/SlowMotionMissile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "shell/GameDialogs_qx08.h"

const eng::ClassInfo& BulletFire::StaticClass() {
  using B = BulletFire;
  // Operations are reached by these strings: DestroyController sends "AssignGameObject" by name,
  // so a string changed here must change there too.
  static const eng::ClassInfo info("BulletFire",
                                   {eng::Op("Fire1", &B::Fire1), eng::Op("Fire2", &B::Fire2),
                                    eng::Op("AssignGameObject", &B::AssignGameObject),
                                    eng::Op("CheckSlowMotion", &B::CheckSlowMotion),
                                    eng::Op("TimeNormilization", &B::TimeNormilization)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
constexpr float kFrozenScale = 0.007f;
constexpr float kRideScale = 0.5f;
constexpr double kFirstViewWait = 0.04;
}  // namespace

void BulletFire::Start() {
  MainCamera = eng::GameObject::Find("Main Camera");
  slowMotionActive = false;
  canAttack = false;
}

void BulletFire::Update() {
  // With attackRate 1, arming at 5.0 sets nextAttack to 6.0. A shot at 5.2 re-arms once the time
  // is past 6.0; a shot at 8.0 re-arms at the next Update, as the deadline passed while the
  // launcher stood armed.
  if (!canAttack && eng::Time::time() > nextAttack) {
    canAttack = true;
    nextAttack = eng::Time::time() + attackRate;
  }
  if (DestroyController::endSlowMotion) {
    // Cleared before the coroutine starts, so one hit starts one restore instead of another every
    // frame.
    DestroyController::endSlowMotion = false;
    StartCoroutine(TimeNormilization(3.0f));
  }
}

void BulletFire::FixedUpdate() {
  if (eng::Input::GetKeyDown("Space")) {
    Fire2();
    eng::Log::Write("Shoot");
  }
  if (eng::Input::GetKeyDown("C")) {
    Fire1();
    eng::Log::Write("Shoot");
  }
}

void BulletFire::Fire1() { fire(false); }
void BulletFire::Fire2() { fire(true); }

void BulletFire::fire(bool missile) {
  if (!canAttack || !DestroyController::canPlayerAttack) return;
  const eng::Vector3 at = transform().position();
  if (!missile && SlowMotionMissile::slowMotionSet)
    eng::Destroy(eng::Instantiate(*firstbullef, at + eng::Vector3(0.0f, -0.1f, -1.0f), eng::Quaternion::identity()),
                 0.1);
  DestroyController::canPlayerAttack = false;
  canAttack = false;
  if (missile)
    GameDialogs_qx08::noOfmissiles = GameDialogs_qx08::noOfmissiles - 1;
  else
    GameDialogs_qx08::noOfbullets = GameDialogs_qx08::noOfbullets - 1;
  eng::Require(GetComponent<eng::AudioSource>(), "the launcher has no audio source")
      .PlayOneShot(missile ? FireAudio : bulletSound);
  // The zoom camera gives only the way the copy faces; its path follows the launcher's own
  // forward.
  eng::GameObject* shot =
      eng::Instantiate(missile ? *missilePrefab : *bulletPrefab, at, zoomCamera->transform().rotation());
  // The physics step scales the velocity: speed 1000 with a step of 0.02 gives 20 units a second,
  // so changing the step changes how fast shots fly.
  eng::Require(shot->GetComponent<eng::Rigidbody>(), "the projectile has no rigid body")
      .setVelocity(transform().forward() * speed * eng::Time::fixedDeltaTime());
  CheckSlowMotion(shot);
}

void BulletFire::AssignGameObject(eng::Camera* camera) { tankActionCamera = camera; }

void BulletFire::CheckSlowMotion(eng::GameObject* projectile) {
  if (!SlowMotionMissile::slowMotionSet) return;
  slowMotionActive = true;
  zoomCamera2->SetActive(true);
  GameDialogs_qx08& hub = HubOn(*MainCamera);
  hub.zoomScroll->setValue(0.0f);
  CameraOn(*zoomCamera).setEnabled(false);
  CameraOn(*MainCamera).setEnabled(false);
  hub.ClearUI();
  eng::Time::setTimeScale(kFrozenScale);
  StartCoroutine(FirstView(projectile));
}

eng::Routine BulletFire::FirstView(eng::GameObject* projectile) {
  eng::Ref<eng::GameObject> shot = projectile;
  // This wait counts scaled time: 0.04 s at scale 0.007 lasts about 5.7 real seconds.
  co_await eng::Wait(kFirstViewWait);
  eng::Time::setTimeScale(kRideScale);
  zoomCamera2->SetActive(false);
  CameraOn(shot->transform().GetChild(0).gameObject()).setEnabled(true);
}

eng::Routine BulletFire::TimeNormilization(float delay) {
  // Also scaled: 3 s take 6 real seconds at the ride's 0.5, but 3 when a scenery hit has already
  // put the scale back to 1.
  co_await eng::Wait(delay);
  eng::Time::setTimeScale(1.0f);
  slowMotionActive = false;
  SwitchMainView(*MainCamera, true);
  if (tankActionCamera) tankActionCamera->setEnabled(false);
}
