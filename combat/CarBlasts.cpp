/*
 * Turns collisions into explosions, a delayed failure screen or a halted car. Boom and Fires share
 * Blast(), which activates an explosion object they already refer to and plays the clip through
 * the component's own audio source. Boom first checks the other object's name and then starts a
 * coroutine for the failure screen, while Cardestroy works by tag and only logs or disables the
 * CharterScript beside it.
 */
#include "combat/CarBlasts.h"

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "missions/CharterScript.h"

const eng::ClassInfo& Boom::StaticClass() {
  static const eng::ClassInfo info("Boom", {eng::Op("missionfailed", &Boom::missionfailed)},
                                   &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(Fires, eng::Component)
ENG_NO_OPERATIONS(Cardestroy, eng::Component)

namespace {
void Blast(eng::Component& self, eng::GameObject& explosion, const eng::AudioClip& clip) {
  explosion.SetActive(true);
  eng::Require(self.GetComponent<eng::AudioSource>()).PlayOneShot(clip);
}
}  // namespace

void Boom::OnCollisionEnter(const eng::Collision& collision) {
  bool car = false;
  // The match is exact and case-sensitive: "Car white" would not count as a car.
  for (std::string_view name : {"Sport Coupe", "Car White", "Car blue", "Car Light Blue"}) car |= collision.name() == name;
  if (!car) return;
  // The car's position is taken before the car is destroyed, and the explosion is moved before
  // Blast() shows it.
  Explosion->transform().setPosition(collision.gameObject->transform().position());
  eng::Destroy(collision.gameObject);
  Blast(*this, *Explosion, ExplosionClip);
  StartCoroutine(missionfailed());
}

eng::Routine Boom::missionfailed() {
  co_await eng::Wait(2.0);
  MissionFailed->SetActive(true);
}

void Fires::OnCollisionEnter(const eng::Collision&) { Blast(*this, *Explosion, ExplosionClip); }

void Cardestroy::OnCollisionEnter(const eng::Collision& collision) {
  eng::Log::Write("collider nameeeee=" + collision.name());
  if (collision.CompareTag("bolt")) eng::Log::Write("collider nameee=" + collision.name());
  for (std::string_view tag : {"hit_car1", "hit_car2", "Player"})
    if (collision.CompareTag(tag)) eng::Require(GetComponent<CharterScript>()).setEnabled(false);
}
