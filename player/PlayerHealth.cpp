/*
 * Polls currentHealth every frame, so a change made to it from elsewhere shows on the bar, or
 * triggers the death, at the next Update.
 */
#include "player/PlayerHealth.h"

ENG_NO_OPERATIONS(PlayerHealth, eng::Component)

void PlayerHealth::Start() {
  explode = true;
  playerDead = false;
  currentHealth = maxHealth;
  source_ = GetComponent<eng::AudioSource>();
}

void PlayerHealth::Update() {
  if (healthProgress) healthProgress->setFillAmount(currentHealth / 100.0f);
  // explode is the one-shot latch; raising the health again does not re-arm it, only Start does.
  if (currentHealth > 0.0f || !explode) return;
  if (source_) source_->PlayOneShot(deathSound);
  explode = false;
  playerDead = true;
  if (particles) eng::Instantiate(*particles, transform().position(), transform().rotation());
}
