/*
 * Moves or pushes cars in three separate ways: one small step at start, and two reactions to
 * collisions. Only NewForce has a follow-up, a routine that restores the gravity it took away.
 */
#include "missions/CarPushes.h"

#include "combat/EnemySwitches.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(CarForward, eng::Component)
ENG_NO_OPERATIONS(Force, eng::Component)
const eng::ClassInfo& NewForce::StaticClass() {
  static const eng::ClassInfo info("NewForce", {eng::Op("gravityBack", &NewForce::gravityBack)},
                                   &eng::Component::StaticClass());
  return info;
}

void CarForward::Start() {
  // At a 0.02 s frame the default speed of 5 gives a single step of 0.1 units.
  transform().Translate(eng::Vector3::forward() * (speed * eng::Time::deltaTime()), eng::Space::Self);
}

void Force::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("NewCars") || !collision.rigidbody) return;
  collision.rigidbody->AddForce(eng::Vector3::forward() * (speed * speed2), eng::ForceMode::Force);
}

void NewForce::OnCollisionEnter(const eng::Collision& collision) {
  for (const eng::ContactPoint& p : collision.contacts) {
    if (!p.otherCollider || p.otherCollider->name() != "shin_R") continue;
    SetGravity(car.get(), false);
    if (auto* rb = car ? car->GetComponent<eng::Rigidbody>() : nullptr) rb->AddForce(eng::Vector3::forward() * speed);
    // Waits are not merged: contacts at 0 s and 4 s switch gravity on at 9 s and again at 13 s.
    StartCoroutine(gravityBack());
  }
}

eng::Routine NewForce::gravityBack() {
  co_await eng::Wait(9.0);
  SetGravity(car.get(), true);
}
