/*
 * Runs the choice that follows a capture: either the offer times out in delay1, which closes the
 * run and banks its coins, or savemebtn spends a key and hands over to savemeend1 and savemeend2,
 * which bring the runner back. The two paths exclude each other because savemebtn cancels the
 * waiting routines before it starts its own. The components involved sit on other objects and are
 * looked up by tag or through scene fields when needed.
 */
#include "modes/KeysControl.h"

#include "ads/MoPubAds.h"
#include "engine/core/RequireTagged.h"
#include "engine/anim/Animator.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsUpdate.h"
#include "modes/Milkpoint.h"
#include "modes/MissionCompleteTrue.h"
#include "modes/NumberText.h"
#include "modes/PlayerMover.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/Playerhit.h"
#include "modes/RunEnd.h"
#include "modes/SwatControllertest.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/SaveKeys.h"

using eng::GameObject;
using eng::PlayerPrefs;
using eng::Require;

namespace {
constexpr double kOffer = 2.0;
constexpr double kCountStart = 0.5;
constexpr double kRevive = 1.5;
constexpr double kDescent = 1.5;
constexpr int kBonus = 300;
constexpr float kBankRate = 150.0f;
constexpr float kReviveHeight = 50.0f;

// Fetches a component the step cannot do without; a missing one goes to Require with this message
// instead of being used as null.
template <class T>
T& on(const GameObject& o) {
  return Require(o.GetComponent<T>(), "a run component is missing");
}
}  // namespace

const eng::ClassInfo& KeysControl::StaticClass() {
  using K = KeysControl;
  static const eng::ClassInfo info("KeysControl",
                                   {eng::Op("savemebtn", &K::savemebtn), eng::Op("delay1", &K::delay1),
                                    eng::Op("coinscounstart", &K::coinscounstart),
                                    eng::Op("savemeend1", &K::savemeend1), eng::Op("savemeend2", &K::savemeend2)},
                                   &eng::Component::StaticClass());
  return info;
}

void KeysControl::ShowKeys() {
  CoinsUpdate& store = on<CoinsUpdate>(eng::RequireTagged("Score_update"));
  // The saved total wins; the static is used only when no total has been saved.
  const int keys = PlayerPrefs::GetInt(SaveKeys::TotalKeys, CoinsUpdate::numberofkeys);
  modes::SetIntText(store.totalkeystxt->text, keys);
  modes::SetIntText(store.totalkeystxt2->text, keys);
}

eng::Routine KeysControl::delay1() {
  co_await eng::Wait(kOffer);
  on<GameDialogs_qx08>(eng::RequireTagged("MainCamera")).Dia_Failed();
  MissionCompleteTrue::Lapno = 0;
  Keybar->SetActive(false);
  CoinsUpdate& store = on<CoinsUpdate>(eng::RequireTagged("Score_update"));
  if (modes::SaveHighScore(store))
    modes::SetIntText(store.highscoretxt->text, PlayerPrefs::GetInt(SaveKeys::HighScore, CoinsUpdate::Score));
  // A store that has already banked stops here, so neither the bonus nor the coins are paid twice.
  if (store.coincount != 0) co_return;
  // Added before BankRunCoins so that the bonus is part of what is banked: 120 run coins become
  // 420.
  CoinsUpdate::NumberOfcoins += kBonus;
  on<CoinsCounter>(eng::RequireTagged("Score_update")).speed = kBankRate;
  modes::BankRunCoins(store);
  StartCoroutine("coinscounstart");
  store.coincount = 1;
}

eng::Routine KeysControl::coinscounstart() {
  // A scaled wait would not end while the dialog holds the time scale at 0.
  co_await eng::WaitRealtime(kCountStart);
  CoinsCounter& counters = on<CoinsCounter>(eng::RequireTagged("Score_update"));
  counters.setEnabled(true);
  on<eng::Animator>(*counters.magicbuttonanim2).setEnabled(true);
}

void KeysControl::savemebtn() {
  MoPubAds::showBanner();
  MoPubAds::showAd(MoPubAds::_interstitialOnSelectionId());
  // Once the run is over a key buys nothing.
  if (GameDialogs_qx08::isGameOver) return;
  // With at least 1 key required here, the subtraction below cannot take the total under 0.
  if (PlayerPrefs::GetInt(SaveKeys::TotalKeys, CoinsUpdate::numberofkeys) < 1) return;
  // Has to precede the start of savemeend1, which it would otherwise cancel too. Stopping delay1
  // keeps the failed dialog from opening during the revive.
  StopAllCoroutines();
  Keybar->SetActive(false);
  StartCoroutine("savemeend1");
  keyparticle->SetActive(true);
  on<eng::Rigidbody>(*charshadow).setUseGravity(true);
  // With 3 keys saved, 2 are written to the static and the prefs, and ShowKeys then reads that 2
  // back.
  CoinsUpdate::numberofkeys = PlayerPrefs::GetInt(SaveKeys::TotalKeys, CoinsUpdate::numberofkeys) - 1;
  PlayerPrefs::SetInt(SaveKeys::TotalKeys, CoinsUpdate::numberofkeys);
  ShowKeys();
}

eng::Routine KeysControl::savemeend1() {
  co_await eng::Wait(kRevive);
  // Stays up through the descent; savemeend2 lowers it 1.5 s later.
  SwatControllertest::Isjump = true;
  StopAllCoroutines();
  keyparticle->SetActive(false);
  on<PlayerMover>(*charshadow).setEnabled(true);
  eng::Transform& body = charshadow->transform();
  // Taken before the body is moved, since the new height is measured from it.
  const eng::Vector3 lay = body.localPosition();
  AJ1->SetActive(false);
  charshadow->SetActive(true);
  // Back above where it lay, in the centre lane of its leg.
  body.setLocalPosition({lay.x, lay.y + kReviveHeight, lay.z});
  PlayerPosDetecter::SnapToLane(body, 0.0f);
  PlayerPosDetecter::P_AtCenter = true;
  PlayerPosDetecter::P_AtLeft = false;
  PlayerPosDetecter::P_AtRight = false;
  // The capture left the capsule off, so the body needs it back to meet the track and its triggers
  // again.
  on<eng::CapsuleCollider>(*charshadow).setEnabled(true);
  auto& rigidbody = on<eng::Rigidbody>(*charshadow);
  rigidbody.setVelocity({});
  // Clears every freeze first, so that position locks left from before the capture are gone and
  // only rotation ends up frozen.
  rigidbody.setConstraints(0);
  rigidbody.setConstraints(eng::kFreezeRotation);
  // Restores the speed and lowers IsFlyjet if the capture happened in water; otherwise it does
  // nothing.
  Milkpoint::EndSwim();
  parachute->SetActive(true);
  on<CoinsUpdate>(eng::RequireTagged("Score_update")).setEnabled(true);
  on<SwatControllertest>(eng::RequireTagged("PlayerAni_Con")).setEnabled(true);
  Playerhit::IsDeath = false;
  on<eng::Animator>(*robot2).setEnabled(false);
  eng::Animator& run = on<eng::Animator>(*robot1);
  run.setEnabled(true);
  // Started from time 0, so the run pose begins at its first frame.
  run.Play("Running", -1, 0.0f);
  robotPanel->SetActive(true);
  // Started after the StopAllCoroutines above, so it is not among the routines stopped there.
  StartCoroutine("savemeend2");
}

eng::Routine KeysControl::savemeend2() {
  co_await eng::Wait(kDescent);
  SwatControllertest::Isjump = false;
  AJ1->SetActive(true);
  parachute->SetActive(false);
}
