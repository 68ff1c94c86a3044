/*
 * Fires copies of a template at a timed interval and flashes an effect with each shot.
 */
#include "combat/Mover.h"

#include "engine/time/Time.h"

const eng::ClassInfo& Mover::StaticClass() {
  static const eng::ClassInfo info("Mover", {eng::Op("fireparticleoff", &Mover::fireparticleoff)},
                                   &eng::Component::StaticClass());
  return info;
}

void Mover::Update() {
  const double t = eng::Time::time();
  if (!(t > nextfire)) return;
  eng::GameObject* tmpl = shot.get();
  eng::Transform* spawn = shotspawn.get();
  // Leaves before nextfire is moved, so a missing part uses up no interval and the shot is tried
  // again next frame.
  if (!tmpl || !spawn) return;
  nextfire = t + firerate;
  eng::Instantiate(*tmpl, spawn->position(), spawn->rotation());
  if (eng::GameObject* flash = fireparticle.get()) flash->SetActive(true);
  StartCoroutine(fireparticleoff());
}

eng::Routine Mover::fireparticleoff() {
  co_await eng::Wait(0.2);
  if (eng::GameObject* flash = fireparticle.get()) flash->SetActive(false);
}
