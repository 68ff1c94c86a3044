/*
 * Turns projectile contacts into loss of bar fill and, at zero, runs the death sequence once.
 * OnCollisionEnter filters by tag, lowers the bar and calls die(), which changes cameras and time
 * scale and starts TimeNormalization to set them back. The bar image is the only store of health,
 * and `isDead` keeps later contacts from killing and paying again.
 */
#include "combat/EnemyController.h"

#include "combat/MoveTowards.h"
#include "combat/ShootingView.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "missions/LookAtComponents.h"
#include "shell/GameController.h"

const eng::ClassInfo& EnemyController::StaticClass() {
  static const eng::ClassInfo info("EnemyController",
                                   {eng::Op("TimeNormalization", &EnemyController::TimeNormalization)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
// A missing child is skipped, so "Explosion" and "Fire" are optional parts.
void ShowChild(const eng::GameObject& owner, const char* child, bool on) {
  if (eng::Transform* t = owner.transform().Find(child)) t->gameObject().SetActive(on);
}
}  // namespace

void EnemyController::Start() { EnemyHealthBar->setFillAmount(1.0f); }

void EnemyController::OnCollisionEnter(const eng::Collision& collision) {
  const bool missile = collision.CompareTag("Missile");
  if (!missile && !collision.CompareTag("Bullet")) return;
  eng::Log::Write("isHit");
  if (isDead) return;
  eng::Log::Write("isHitin dead");
  eng::Image& bar = *EnemyHealthBar;
  // With the default damages two missiles or four bullets empty a full bar; for bullets 1, 0.7,
  // 0.4, 0.1, then zero or below.
  bar.setFillAmount(bar.fillAmount() - (missile ? MissileDamage : BulletDamage));
  eng::Log::Write(missile ? "Missile Hit" : "Bullet Hit");
  if (bar.fillAmount() <= 0.0f) die();
}

void EnemyController::die() {
  eng::GameObject& self = gameObject();
  // Set before the other steps, so the guns that read it through their owner stop even if a later
  // step is cut short by a missing part.
  isDead = true;
  self.setTag("Untagged");
  if (self.name() == "gangester") {
    eng::Log::Write("Gamgester is dead");
    if (hiteffect)
      eng::Destroy(eng::Instantiate(*hiteffect, transform().position() + eng::Vector3(0.0f, 0.5f, 0.0f),
                                    eng::Quaternion::identity()),
                   1.0);
    eng::Require(GetComponent<eng::Animation>(), "the gunman has no animation").CrossFade("death");
    eng::Require(GetComponent<eng::AudioSource>(), "the gunman has no audio source").PlayOneShot(deathSound);
    eng::Require(GetComponent<Lookat>(), "the gunman has no Lookat").setEnabled(false);
    const eng::Vector3 e = transform().eulerAngles();
    transform().setEulerAngles({0.0f, e.y, e.z});
  }
  SwitchMainView(MainCameraObject(), false);
  ChildCamera(self, "ActionCamera").setEnabled(true);
  ShowChild(self, "Explosion", true);
  eng::Time::setTimeScale(0.5f);
  // The wait is in game time, so at scale 0.5 these 2 s last about 4 s of real time.
  StartCoroutine(TimeNormalization(2.0f));
  eng::Require(transform().Find("HealthBar"), "the enemy has no HealthBar").gameObject().SetActive(false);
  ShowChild(self, "Fire", true);
  if (auto* mover = GetComponent<MoveTowards>()) mover->setEnabled(false);
  eng::PlayerPrefs::SetInt("Cash", eng::PlayerPrefs::GetInt("Cash", 0) + 100);
  GameController::Coins = GameController::Coins + 100;
}

eng::Routine EnemyController::TimeNormalization(float delay) {
  co_await eng::Wait(delay);
  eng::Time::setTimeScale(1.0f);
  SwitchMainView(MainCameraObject(), true);
  ChildCamera(gameObject(), "ActionCamera").setEnabled(false);
}
