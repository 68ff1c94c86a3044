/*
 * Turns a touch by the runner into one more saved key and a brief flash in place of the key. The
 * count goes through PlayerPrefs first, with CoinsUpdate::numberofkeys as its mirror and as the
 * fallback while nothing is saved.
 */
#include "modes/Keys.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "modes/CoinsUpdate.h"
#include "modes/KeysControl.h"
#include "modes/PickupSound.h"
#include "shell/SaveKeys.h"

using eng::PlayerPrefs;

namespace {
constexpr double kSparkle = 0.3;
}  // namespace

const eng::ClassInfo& Keys::StaticClass() {
  static const eng::ClassInfo info("Keys", {eng::Op("getParticletrue", &Keys::getParticletrue)},
                                   &eng::Component::StaticClass());
  return info;
}

void Keys::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  modes::PlayPickupSound();
  // With 4 saved, 5 goes into both the static and the prefs. The write has to come before
  // ShowKeys, which reads the saved value back.
  CoinsUpdate::numberofkeys = PlayerPrefs::GetInt(SaveKeys::TotalKeys, CoinsUpdate::numberofkeys) + 1;
  PlayerPrefs::SetInt(SaveKeys::TotalKeys, CoinsUpdate::numberofkeys);
  eng::Log::Write("Total Keys" + std::to_string(PlayerPrefs::GetInt(SaveKeys::TotalKeys, CoinsUpdate::numberofkeys)));
  KeysControl::ShowKeys();
  GetParticles->SetActive(true);
  key->SetActive(false);
  StartCoroutine("getParticletrue");
}

// Undoes the swap made on entry; the key object itself is only switched off, so it can come back.
eng::Routine Keys::getParticletrue() {
  co_await eng::Wait(kSparkle);
  GetParticles->SetActive(false);
  key->SetActive(true);
}
