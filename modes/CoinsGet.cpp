/*
 * Runs a coin through being drawn by distance, pulled, collected and put back in play. Trigger
 * entries change the state at once and leave the later changes to routines started by name, which
 * run side by side. `Getcoin` links the two: while it is set, Update does not switch the look back
 * on.
 */
#include "modes/CoinsGet.h"

#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "modes/CoinsUpdate.h"
#include "modes/PlayerMover.h"

using eng::Require;

namespace {
constexpr double kAway = 10.0;
constexpr double kEffect = 0.1;
constexpr double kPull = 1.4;
}  // namespace

const eng::ClassInfo& CoinsGet::StaticClass() {
  static const eng::ClassInfo info("CoinsGet",
                                   {eng::Op("magnetcoinfalse", &CoinsGet::magnetcoinfalse),
                                    eng::Op("coinFalse", &CoinsGet::coinFalse),
                                    eng::Op("cointrue", &CoinsGet::cointrue),
                                    eng::Op("PlaerCoinFalse", &CoinsGet::PlaerCoinFalse)},
                                   &eng::Component::StaticClass());
  return info;
}

void CoinsGet::Start() {
  CoinPos = transform().position();
  look_ = gameObject().GetComponent<eng::Renderer>();
}

void CoinsGet::Update() {
  eng::GameObject* runner = runner_.get();
  // The cached runner is dropped when it is gone, inactive or no longer tagged, so a replacement
  // is found in the same frame. The tag search is skipped while the cached one is still good.
  if (!runner || !runner->activeInHierarchy() || !runner->CompareTag("Player")) {
    runner = eng::GameObject::FindWithTag("Player");
    runner_ = runner;
  }
  eng::Renderer* look = look_.get();
  if (!runner || !look) return;
  const eng::Vector3 gap = transform().position() - runner->transform().position();
  // Squared lengths avoid a square root: 120 is compared as 14400. The sign test is needed because
  // a negative distance would turn positive when squared.
  if (Pdistance >= 0.0f && gap.sqrMagnitude() <= Pdistance * Pdistance) {
    if (!Getcoin) look->setEnabled(true);
  } else {
    look->setEnabled(false);
  }
}

void CoinsGet::pull(bool on) {
  // The idle animator and the pull's two components are always switched in opposite directions, so
  // pull(false) fully undoes pull(true).
  Require(gameObject().GetComponent<eng::Animator>(), "a coin has no animator").setEnabled(!on);
  Require(gameObject().GetComponent<lookatplayer>(), "a coin has no lookatplayer").setEnabled(on);
  Require(gameObject().GetComponent<PlayerMover>(), "a coin has no PlayerMover").setEnabled(on);
}

void CoinsGet::setDrawn(bool on) {
  Require(gameObject().GetComponent<eng::MeshRenderer>(), "a coin has no mesh renderer").setEnabled(on);
}

void CoinsGet::OnTriggerEnter(eng::Collider& other) {
  if (other.name() == "magnet collider") {
    pull(true);
    StartCoroutine("magnetcoinfalse");
  }
  if (other.CompareTag("Player")) {
    CoinsUpdate::NumberOfcoins += 1;
    Getcoin = true;
    // With the capsule off, further entries cannot count the coin again until it is switched back
    // on.
    Require(gameObject().GetComponent<eng::CapsuleCollider>(), "a coin has no capsule").setEnabled(false);
    PlayerCoinparticle->SetActive(true);
    setDrawn(false);
    Require(gameObject().GetComponent<eng::AudioSource>(), "a coin has no sound").Play();
    // coinFalse and cointrue both wait 10 s, and the first hides the mesh the second shows, so the
    // order in which they resume matters.
    StartCoroutine("coinFalse");
    StartCoroutine("cointrue");
    StartCoroutine("PlaerCoinFalse");
    // A pull may have carried the coin away from its place; it goes back while its mesh is hidden.
    transform().setPosition(CoinPos);
    pull(false);
  }
}

eng::Routine CoinsGet::magnetcoinfalse() {
  co_await eng::Wait(kPull);
  setDrawn(false);
  // Adds its own 10 s wait, so this restore comes about 11.4 s after the pull began.
  StartCoroutine("cointrue");
}

eng::Routine CoinsGet::coinFalse() {
  co_await eng::Wait(kAway);
  setDrawn(false);
  PlayerCoinparticle->SetActive(false);
}

eng::Routine CoinsGet::cointrue() {
  co_await eng::Wait(kAway);
  // No wait separates these steps, so the mesh, the capsule and the flag are restored together.
  setDrawn(true);
  Require(gameObject().GetComponent<eng::CapsuleCollider>(), "a coin has no capsule").setEnabled(true);
  Getcoin = false;
}

eng::Routine CoinsGet::PlaerCoinFalse() {
  co_await eng::Wait(kEffect);
  PlayerCoinparticle->SetActive(false);
}
