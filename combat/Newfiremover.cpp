/*
 * Moves a shot forward each frame and destroys it 6 s after Start, whether or not it has hit
 * something.
 */
#include "combat/Newfiremover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

const eng::ClassInfo& Newfiremover::StaticClass() {
  static const eng::ClassInfo info("Newfiremover", {eng::Op("destroyrocket", &Newfiremover::destroyrocket)},
                                   &eng::Component::StaticClass());
  return info;
}

void Newfiremover::Start() { StartCoroutine(destroyrocket()); }

void Newfiremover::Update() { transform().Translate(eng::Vector3::forward() * speed * eng::Time::deltaTime()); }

eng::Routine Newfiremover::destroyrocket() {
  co_await eng::Wait(6.0);
  eng::Destroy(&gameObject());
}
