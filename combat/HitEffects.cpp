/*
 * Answers melee contacts with a short-lived effect at the point of impact. Both blood classes pass
 * their own target test to PlaceHitEffect, which picks blood or explosion, and a true result makes
 * them switch off their own capsule. EnemyHitcounter uses PlaceEffect too.
 */
#include "combat/HitEffects.h"

#include "combat/EnemySwitches.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"

const eng::ClassInfo& Bloodeffect::StaticClass() {
  static const eng::ClassInfo info("Bloodeffect", {eng::Op("Reactivestick", &Bloodeffect::Reactivestick)},
                                   &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(Bloodeffectf_Player, eng::Component)
ENG_NO_OPERATIONS(Boltdestroy, eng::Component)

void PlaceEffect(const eng::GameObject* effect, const eng::Collision& collision) {
  // front() needs at least one contact, and a missing template simply means no effect.
  if (!effect || collision.contacts.empty()) return;
  const eng::ContactPoint& c = collision.contacts.front();
  // A floor normal (0, 1, 0) leaves the copy upright; a wall normal (1, 0, 0) lays its up axis
  // along x.
  eng::GameObject* copy =
      eng::Instantiate(*effect, c.point, eng::Quaternion::FromToRotation(eng::Vector3(0.0f, 1.0f, 0.0f), c.normal));
  eng::Destroy(copy, 1.0);
}

namespace {
bool IsEffectCar(const eng::Collision& c) { return c.name() == "Car1_Stickman" || c.name() == "Car1_Axemann"; }

void LogHit(const eng::Collision& c) {
  eng::Log::Write("Player col name=" + c.name());
  eng::Log::Write("player tag=" + c.tag());
}

// Blood where a target was hit, an explosion on an effect car; false for
// anything else, which the handlers ignore.
bool PlaceHitEffect(bool target, const eng::Collision& c, const eng::GameObject* blood,
                    const eng::GameObject* explosion) {
  // True means the blow landed, even if the effect is unset, so the caller still switches its
  // capsule off.
  if (target) {
    LogHit(c);
    PlaceEffect(blood, c);
    return true;
  }
  if (!IsEffectCar(c)) return false;
  PlaceEffect(explosion, c);
  return true;
}
}  // namespace

void Bloodeffect::OnCollisionEnter(const eng::Collision& collision) {
  const bool player = collision.CompareTag("char_shadow_child") || collision.CompareTag("Player");
  if (!PlaceHitEffect(player, collision, blood.get(), Explosion.get())) return;
  // With the capsule off, one swing places one effect, and the next can land 2.5 s later.
  SwitchComponent<eng::CapsuleCollider>(&gameObject(), false);
  StartCoroutine(Reactivestick());
}

eng::Routine Bloodeffect::Reactivestick() {
  co_await eng::Wait(2.5);
  SwitchComponent<eng::CapsuleCollider>(&gameObject(), true);
}

void Bloodeffectf_Player::OnCollisionEnter(const eng::Collision& collision) {
  const bool gunman = collision.CompareTag("Gangster1_Fire") || collision.CompareTag("Gangster2_Fire") ||
                      collision.name() == "Gangster1_fire" || collision.name() == "Gangster2_fire";
  // Any other contact leaves the capsule on.
  if (!PlaceHitEffect(gunman, collision, blood.get(), Explosion.get())) return;
  SwitchComponent<eng::CapsuleCollider>(&gameObject(), false);
}

void Boltdestroy::OnCollisionEnter(const eng::Collision&) { eng::Destroy(&gameObject()); }
