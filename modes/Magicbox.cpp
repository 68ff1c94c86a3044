/*
 * Reacts to the runner's touch by swapping the box for a sparkle and a sign, then leaves two timed
 * routines to undo the sparkle and the hiding. The sign has no such routine here, so it stays
 * shown.
 */
#include "modes/Magicbox.h"

#include "engine/physics/Collider.h"
#include "modes/PickupSound.h"
#include "modes/SwatControllertest.h"

namespace {
constexpr double kSparkle = 0.3;
constexpr double kAway = 10.0;
}  // namespace

const eng::ClassInfo& Magicbox::StaticClass() {
  static const eng::ClassInfo info("Magicbox",
                                   {eng::Op("getParticletrue", &Magicbox::getParticletrue),
                                    eng::Op("magicboxtrue", &Magicbox::magicboxtrue)},
                                   &eng::Component::StaticClass());
  return info;
}

void Magicbox::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  modes::PlayPickupSound();
  GetParticles->SetActive(true);
  magicbutton->SetActive(true);
  magicboxx->SetActive(false);
  // Both routines count from the same entry and do not wait for each other: sparkle off at 0.3 s,
  // box back at 10 s.
  StartCoroutine("getParticletrue");
  StartCoroutine("magicboxtrue");
  // Compares the object's exact name; other boxes leave the flag as it is.
  if (name() == "500magicbox") SwatControllertest::FiveHcoins = true;
}

eng::Routine Magicbox::getParticletrue() {
  co_await eng::Wait(kSparkle);
  GetParticles->SetActive(false);
}

eng::Routine Magicbox::magicboxtrue() {
  co_await eng::Wait(kAway);
  magicboxx->SetActive(true);
}
