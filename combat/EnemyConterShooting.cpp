/*
 * Runs a gun from the physics step: it looks up its enemy, then tests life, range and cooldown
 * before it fires. `nextAttack` is the one value carried from step to step.
 */
#include "combat/EnemyConterShooting.h"

#include "combat/EnemyController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(EnemyConterShooting, eng::Component)

EnemyController* EnemyConterShooting::owner() const {
  const eng::Transform* up = transform().parent();
  return up ? up->gameObject().GetComponentInParent<EnemyController>() : nullptr;
}

void EnemyConterShooting::FixedUpdate() {
  const EnemyController* enemy = owner();
  if (!enemy || enemy->isDead) return;
  const eng::Vector3 target = player->transform().position();
  if (eng::Vector3::Distance(transform().position(), target) >= distance) return;
  if (eng::Time::time() <= nextAttack) return;
  // Counted from now, so time spent out of range stores up no shots: firing at 12 s with a rate of
  // 5 blocks the gun until 17 s.
  nextAttack = eng::Time::time() + attackRate;
  EnemyFirePoint->transform().LookAt(target);
  eng::Require(GetComponent<eng::AudioSource>(), "the gun has no audio source").PlayOneShot(FireAudio);
  eng::GameObject* shot = eng::Instantiate(*bulletPrefab, transform().position(), transform().rotation());
  // With a 0.02 s step, a `speed` of 1000 gives 20 units per second.
  eng::Require(shot->GetComponent<eng::Rigidbody>(), "the shot has no rigid body")
      .setVelocity(transform().forward() * speed * eng::Time::fixedDeltaTime());
}
