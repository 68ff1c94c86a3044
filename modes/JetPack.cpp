/*
 * Runs the runner's power-ups and flight zones from one component, choosing the action by the name
 * of the object that carries it. Flights share takeOff, which hands the runner from its controller
 * to the RobotUP climb, and later a timed routine or another named zone gives control back. Score
 * and shoe pickups only raise a shared static and clear it after the ring's time. The routines run
 * on the pickup object itself, so it has to stay active until they have finished.
 */
#include "modes/JetPack.h"

#include "engine/anim/Animator.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleCamera.h"
#include "modes/CoinsUpdate.h"
#include "modes/PickupSound.h"
#include "modes/PlayerMover.h"
#include "modes/RobotUP.h"
#include "modes/SwatControllertest.h"
#include "modes/magnetbar.h"

using eng::GameObject;
using eng::Require;

namespace {
constexpr float kJetSpeed = 33.0f;
constexpr float kStandHeight = 1.37f;
// Climb speed that RobotUP is left with after a flight, the same 20 that EndTrain restores.
constexpr float kJumpClimb = 20.0f;
constexpr float kLandRadius = 0.2f;
constexpr double kSparkle = 0.3;
constexpr double kParachuteAway = 5.0;
constexpr double kParachuteLanding = 3.5;
constexpr double kDownoff = 1.0;
// Height held and no tipping: a contact must not turn the body for good.
constexpr int kHoldHeight = eng::kFreezePositionY | eng::kFreezeRotation;

GameObject& runner() { return Require(GameObject::FindWithTag("Player"), "no runner tagged Player"); }
template <class T>
T& onRunner() {
  return Require(runner().GetComponent<T>(), "a runner component is missing");
}
magnetbar& ringOf(const eng::Ref<GameObject>& bar) {
  return Require(bar->GetComponent<magnetbar>(), "no magnetbar on a power-up ring");
}
void showRing(const eng::Ref<GameObject>& bar) {
  bar->SetActive(true);
  ringOf(bar).setEnabled(true);
}
void hideRing(const eng::Ref<GameObject>& bar) {
  bar->SetActive(false);
  ringOf(bar).setEnabled(false);
}
eng::Animator& taggedAnimator(const char* tag) {
  GameObject& o = Require(GameObject::FindWithTag(tag), "no object with a runner look's tag");
  return Require(o.GetComponent<eng::Animator>(), "a runner look has no animator");
}
}  // namespace

const eng::ClassInfo& JetPack::StaticClass() {
  using J = JetPack;
  // Each routine here is started by its string, so a rename has to change both places.
  static const eng::ClassInfo info("JetPack",
                                   {eng::Op("JetOff", &J::JetOff), eng::Op("parachuteOff", &J::parachuteOff),
                                    eng::Op("downoff", &J::downoff), eng::Op("towxOff", &J::towxOff),
                                    eng::Op("Shoesfalse", &J::Shoesfalse), eng::Op("meshtrue", &J::meshtrue),
                                    eng::Op("getParticletrue", &J::getParticletrue)},
                                   &eng::Component::StaticClass());
  return info;
}

void JetPack::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  // The names are compared exactly, so renaming a scene object changes its action or leaves it
  // without one.
  const std::string& row = name();
  if (row == "Jetpack") {
    jetpack();
  } else if (row == "Parachute") {
    parachuteRow();
  } else if (row == "Parachuteoff1") {
    auto& body = onRunner<eng::Rigidbody>();
    // Gravity and vertical movement return at once, while control comes back only when
    // parachuteOff has waited.
    body.setUseGravity(true);
    body.setConstraints(eng::kFreezeRotation);
    StartCoroutine("parachuteOff");
  } else if (row == "JumpSpring") {
    modes::PlayPickupSound();
    // The same push and climb as the jetpack, but without a timer: a "springjumpoff" zone hands
    // control back.
    takeOff(5.0f, 35.0f, [] {});
    Coinsjet->SetActive(true);
    sparkle();
  } else if (row == "JetUpoff") {
    // At flight height the climb gives way to level flight. The box replaces the capsule until
    // JetOff swaps them back.
    onRunner<eng::Rigidbody>().setConstraints(kHoldHeight);
    climbStop();
    onRunner<eng::CapsuleCollider>().setEnabled(false);
    onRunner<eng::BoxCollider>().setEnabled(true);
  } else if (row == "Parachuteoff") {
    auto& body = onRunner<eng::Rigidbody>();
    body.setConstraints(kHoldHeight);
    body.setUseGravity(true);
    climbStop();
  } else if (row == "springjumpoff") {
    climbStop();
    SwatControllertest::IsFlyjet = false;
    Require(playeranimCon->GetComponent<SwatControllertest>(), "no controller on playeranimCon").setEnabled(true);
  } else if (row == "TwoX") {
    multiplier(2.0f);
  } else if (row == "FiveX") {
    // Both pickups write towxScoreupdate, so they replace each other instead of multiplying: 5
    // after 2 shows a score of 100 as 500, not 1000.
    multiplier(5.0f);
  } else if (row == "Shoes") {
    shoes();
  }
}

void JetPack::jetpack() {
  modes::PlayPickupSound();
  stopController();
  // The run speed is saved inside takeOff, which must come before the mover is set to the jet
  // speed below.
  takeOff(5.0f, 35.0f, [this] {
    PlayerMover& mover = onRunner<PlayerMover>();
    // A second take-off during a flight keeps the speed of the first.
    const bool flying = JetFlying && SwatControllertest::IsFlyjet;
    // With a run speed of 12, the first take-off stores 12. A second during the flight finds 33 on
    // the mover but takes 12 from JetRunSpeed, so landing does not leave the runner at jet speed.
    PlayerSpeed = flying ? static_cast<float>(JetRunSpeed) : mover.speed;
    JetRunSpeed = PlayerSpeed;
    JetFlying = true;
  });
  onRunner<PlayerMover>().speed = kJetSpeed;
  Enemy->SetActive(false);
  Player_WithoutJet->SetActive(false);
  JetPlayer->SetActive(true);
  showRing(jetbar);
  Coinsjet->SetActive(true);
  sparkle();
  StartCoroutine("JetOff");
}

void JetPack::parachuteRow() {
  modes::PlayPickupSound();
  // Hidden as if picked up; meshtrue shows it again 5 s later.
  parachute->SetActive(false);
  StartCoroutine("meshtrue");
  stopController();
  // Without gravity the glide does not sink; the "Parachuteoff" and "Parachuteoff1" zones turn it
  // back on.
  takeOff(1.0f, 25.0f, [] { onRunner<eng::Rigidbody>().setUseGravity(false); });
  fixCamera(parachutecam2);
  Player_WithoutJet->SetActive(false);
  JetPlayer->SetActive(true);
  Coinsjet->SetActive(true);
  sparkle();
}

void JetPack::multiplier(float factor) {
  modes::PlayPickupSound();
  showRing(towxbar);
  sparkle();
  StartCoroutine("towxOff");
  CoinsUpdate::towxScoreupdate = factor;
  circularSilder->setFillAmount(1.0f);
}

void JetPack::shoes() {
  SwatControllertest::IsShoes = true;
  modes::PlayPickupSound();
  // The shoes borrow the jetpack's ring, and Shoesfalse takes its duration from it too.
  showRing(jetbar);
  sparkle();
  StartCoroutine("Shoesfalse");
  circularSilder->setFillAmount(1.0f);
}

void JetPack::sparkle() {
  GetParticles->SetActive(true);
  StartCoroutine("getParticletrue");
}

void JetPack::stopController() {
  Require(playeranimCon->GetComponent<SwatControllertest>(), "no controller on playeranimCon").StopAll();
}

template <class F>
void JetPack::takeOff(float k, float climb, F beforePush) {
  // The controller goes off first so that it does not steer against the climb. Old velocity is
  // cleared before the push, which makes every take-off start at the same speed whether the runner
  // was falling or jumping. `beforePush` runs between the two, for steps that need the body at
  // rest or the mover's speed still unchanged.
  Require(playeranimCon->GetComponent<SwatControllertest>(), "no controller on playeranimCon").setEnabled(false);
  SwatControllertest::IsFlyjet = true;
  SwatControllertest::Islaydown = false;
  SwatControllertest::Isjump = false;
  onRunner<eng::CapsuleCollider>().setHeight(kStandHeight);
  onRunner<eng::Rigidbody>().setVelocity({});
  beforePush();
  push(k);
  RobotUP& up = onRunner<RobotUP>();
  up.setEnabled(true);
  up.speed = climb;
}

void JetPack::push(float k) {
  // The direction is the pickup's own up axis, not the runner's, so a tilted pickup pushes at an
  // angle. A negative `k` pushes down.
  onRunner<eng::Rigidbody>().AddForce(transform().up() * k, eng::ForceMode::VelocityChange);
}

void JetPack::climbStop() {
  RobotUP& up = onRunner<RobotUP>();
  up.setEnabled(false);
  up.speed = kJumpClimb;
}

void JetPack::landing() {
  // Clears the flight flag before the controller is enabled, so it resumes in the running state,
  // then switches from the flight look's animator to the run animation.
  SwatControllertest::IsFlyjet = false;
  Require(playeranimCon->GetComponent<SwatControllertest>(), "no controller on playeranimCon").setEnabled(true);
  taggedAnimator("OnlyFireplayer").setEnabled(false);
  eng::Animator& run = taggedAnimator("char_shadow_child");
  run.setEnabled(true);
  run.Play("standard_run_inPlace", -1, 0.0f);
}

void JetPack::fixCamera(const eng::Ref<GameObject>& at) {
  auto& camera = Require(MainCam->GetComponent<eng::VehicleCamera>(), "no camera controller on MainCam");
  camera.cameraMode = eng::VehicleCamera::kFixed;
  camera.fixedTarget = &at->transform();
  camera.setEnabled(true);
}

eng::Routine JetPack::JetOff() {
  // The ring's `time` is read once as the wait begins, which keeps the flight as long as the
  // countdown shown.
  co_await eng::Wait(ringOf(jetbar).time);
  JetFlying = false;
  landing();
  // Keeps rotation frozen but releases the height that "JetUpoff" held, without which the runner
  // could not come down.
  onRunner<eng::Rigidbody>().setConstraints(eng::kFreezeRotation);
  onRunner<PlayerMover>().speed = PlayerSpeed;
  auto& capsule = onRunner<eng::CapsuleCollider>();
  // The capsule is reshaped while the box still stands in for it, and only then enabled.
  capsule.setDirection(1);
  capsule.setRadius(kLandRadius);
  onRunner<eng::BoxCollider>().setEnabled(false);
  capsule.setEnabled(true);
  // Starts the descent at 3 downwards; downoff ends any climb still running 1 s later.
  push(-3.0f);
  StartCoroutine("downoff");
  Enemy->SetActive(true);
  Coinsjet->SetActive(false);
  Player_WithoutJet->SetActive(true);
  JetPlayer->SetActive(false);
  hideRing(jetbar);
  circularSilder->setFillAmount(1.0f);
}

eng::Routine JetPack::parachuteOff() {
  // Counted from the "Parachuteoff1" zone: control returns after 3.5 s, and downoff stops the
  // climb at 4.5 s.
  co_await eng::Wait(kParachuteLanding);
  landing();
  fixCamera(parachutecam1);
  push(2.0f);
  StartCoroutine("downoff");
  Coinsjet->SetActive(false);
  Player_WithoutJet->SetActive(true);
  JetPlayer->SetActive(false);
}

eng::Routine JetPack::downoff() {
  co_await eng::Wait(kDownoff);
  climbStop();
  Coinsjet->SetActive(false);
}

eng::Routine JetPack::towxOff() {
  co_await eng::Wait(ringOf(towxbar).time);
  towxbar->SetActive(false);
  ringOf(towxbar).setEnabled(false);
  // Both factors return to 1, so the shown score drops back to the raw tick count.
  CoinsUpdate::towxScoreupdate = 1.0f;
  CoinsUpdate::FivexScoreupdate = 1.0f;
}

eng::Routine JetPack::Shoesfalse() {
  co_await eng::Wait(ringOf(jetbar).time);
  SwatControllertest::IsShoes = false;
  hideRing(jetbar);
}

eng::Routine JetPack::meshtrue() {
  co_await eng::Wait(kParachuteAway);
  parachute->SetActive(true);
}

eng::Routine JetPack::getParticletrue() {
  co_await eng::Wait(kSparkle);
  GetParticles->SetActive(false);
}
