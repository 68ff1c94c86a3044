/*
 * Moves a shot by its transform rather than by physics, and limits its life with a routine.
 */
#include "combat/Mover2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

const eng::ClassInfo& Mover2::StaticClass() {
  static const eng::ClassInfo info("Mover2", {eng::Op("destroyrocket", &Mover2::destroyrocket)},
                                   &eng::Component::StaticClass());
  return info;
}

void Mover2::Update() {
  // The flag keeps later frames from starting another countdown.
  if (!started_) {
    started_ = true;
    StartCoroutine(destroyrocket());
  }
  transform().Translate(eng::Vector3::right() * speed * eng::Time::deltaTime());
}

eng::Routine Mover2::destroyrocket() {
  co_await eng::Wait(4.0);
  eng::Destroy(&gameObject());
}
