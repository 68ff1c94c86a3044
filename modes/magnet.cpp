/*
 * A pickup switches the magnet's objects on and leaves two independent routines to switch them
 * off, one after the ring's duration and one after the sparkle. Both are started by the names
 * registered in StaticClass, so those strings must match.
 */
#include "modes/magnet.h"

#include "engine/core/MissingReference.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "modes/PickupSound.h"
#include "modes/magnetbar.h"

namespace {
constexpr double kSparkle = 0.3;

magnetbar& ringOf(const eng::Ref<eng::GameObject>& bar) {
  return eng::Require(bar->GetComponent<magnetbar>(), "no magnetbar on the magnet's ring");
}
}  // namespace

const eng::ClassInfo& magnet::StaticClass() {
  static const eng::ClassInfo info("magnet",
                                   {eng::Op("magcolliderfalse", &magnet::magcolliderfalse),
                                    eng::Op("getParticletrue", &magnet::getParticletrue)},
                                   &eng::Component::StaticClass());
  return info;
}

void magnet::Update() { transform().Rotate({0.0f, speed, 0.0f}); }

void magnet::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  modes::PlayPickupSound();
  playermagnet->SetActive(true);
  magnetcollider->SetActive(true);
  magbar->SetActive(true);
  ringOf(magbar).setEnabled(true);
  // An earlier routine is not cancelled by a new entry. With a ring time of 10, pickups at 0 s and
  // 4 s give switch-offs at 10 s and 14 s, and the first one already ends the magnet.
  StartCoroutine("magcolliderfalse");
  GetParticles->SetActive(true);
  StartCoroutine("getParticletrue");
}

eng::Routine magnet::magcolliderfalse() {
  co_await eng::Wait(ringOf(magbar).time);
  magbar->SetActive(false);
  playermagnet->SetActive(false);
  magnetcollider->SetActive(false);
  ringOf(magbar).setEnabled(false);
  // Put back to full so that the next pickup does not show the drained ring.
  circularSilder->setFillAmount(1.0f);
}

eng::Routine magnet::getParticletrue() {
  co_await eng::Wait(kSparkle);
  GetParticles->SetActive(false);
}
