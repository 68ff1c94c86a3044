/*
 * Keeps health in the scale of a bar; Start has to fetch that bar before giveDamage can use it.
 */
#include "combat/EnemyHealth.h"

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

const eng::ClassInfo& EnemyHealth::StaticClass() {
  static const eng::ClassInfo info("EnemyHealth", {eng::Op("giveDamage", &EnemyHealth::giveDamage)},
                                   &eng::Component::StaticClass());
  return info;
}

void EnemyHealth::Start() { healthBar = &transform().GetChild(0); }

void EnemyHealth::giveDamage(float damage) {
  eng::Transform& bar = *healthBar;
  // With `Health` 50, damage 25 and a 0.02 s frame the bar loses 0.01, so 100 such frames empty
  // it.
  float x = bar.localScale().x - eng::Time::deltaTime() * damage / Health;
  if (x <= 0.0f) {
    gameObject().SetActive(false);
    eng::Instantiate(*explosionFabs, transform().position(), eng::Quaternion::identity());
    // Leaves the hidden target with a full bar for when it is shown again.
    x = 1.0f;
  }
  bar.setLocalScale({x, bar.localScale().y, 0.0f});
}
