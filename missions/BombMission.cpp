/*
 * Runs two bomb sequences as chains of timed coroutines. At the bomb site, BombBlastbtn freezes
 * the player and starts showpanel, which hands over to the blast and the camera cut; the blast
 * leads to the success result unless BomHit catches the player first and stops the chain. At the
 * army car, a collision in HitArmycar offers the second bomb, and BombBlastbtn2 picks success or
 * failure from the static flag that GateEnter keeps. Delays are relative to the routine that
 * starts them, so changing one shifts the steps behind it.
 */
#include "missions/BombMission.h"

#include <string>

#include "ads/MoPubAds.h"
#include "combat/EnemySwitches.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "missions/CharterScript.h"
#include "missions/ObjectiveLookups.h"
#include "missions/RobotMissionResult.h"
#include "player/PlayerPosition_qx08.h"
#include "player/SetPlayerposition.h"
#include "player/ThirdPersonPlayerControl.h"
#include "shell/CameraCut.h"
#include "shell/GameDialogs_qx08.h"

using objectives::Need;

// The strings are the names a scene binds to, so they have to stay as they are even when a method
// is renamed.
const eng::ClassInfo& BombBlast::StaticClass() {
  static const eng::ClassInfo info(
      "BombBlast",
      {eng::Op("BombBlastbtn", &BombBlast::BombBlastbtn), eng::Op("BombBlastbtn2", &BombBlast::BombBlastbtn2),
       eng::Op("showpanel", &BombBlast::showpanel), eng::Op("BomBlast", &BombBlast::BomBlast),
       eng::Op("maincamactive", &BombBlast::maincamactive), eng::Op("bridgeanimstop", &BombBlast::bridgeanimstop),
       eng::Op("Missionsuccess", &BombBlast::Missionsuccess), eng::Op("MissionFailed", &BombBlast::MissionFailed)},
      &eng::Component::StaticClass());
  return info;
}
const eng::ClassInfo& BomHit::StaticClass() {
  static const eng::ClassInfo info("BomHit", {eng::Op("missionfailed", &BomHit::missionfailed)},
                                   &eng::Component::StaticClass());
  return info;
}
const eng::ClassInfo& HitArmycar::StaticClass() {
  static const eng::ClassInfo info("HitArmycar", {eng::Op("outcar", &HitArmycar::outcar)},
                                   &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(GateEnter, eng::Component)

namespace {

eng::Rigidbody& BodyOf(eng::GameObject& o) { return eng::Require(o.GetComponent<eng::Rigidbody>(), "no rigid body"); }

void Stop(eng::GameObject& o, int constraints) {
  eng::Rigidbody& body = BodyOf(o);
  body.setVelocity({});
  body.setConstraints(constraints);
}

// Every pending routine of the bomb site stops; throws without a site.
void StopBombSite() {
  // This reaches only routines started on the BombBlast component. BomHit starts its own
  // missionfailed on itself, so the failure result still arrives after the site has been stopped.
  Need<BombBlast>(objectives::Tagged("Bomb")).StopAllCoroutines();
}

}  // namespace

void BombBlast::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  BombBtn->SetActive(true);
  BodyOf(*charshadow).setVelocity({});
}

void BombBlast::OnTriggerExit(eng::Collider& other) {
  if (other.CompareTag("Player")) BombBtn->SetActive(false);
}

void BombBlast::BombBlastbtn() {
  BombBtn->SetActive(false);
  Bomb->SetActive(true);
  Stop(*charshadow, eng::kFreezeAll);
  Need<lookatplayer>(*charshadow).setEnabled(true);
  Need<ThirdPersonPlayerControl>(*charshadow).setEnabled(false);
  Robotpanel->SetActive(false);
  PlayState(Robot.get(), "wave_hip_hop_dance");
  // With the site's capsule off, it can no longer bring the bomb button back through
  // OnTriggerEnter.
  Need<eng::CapsuleCollider>(gameObject()).setEnabled(false);
  StartCoroutine(showpanel());
}

// Undoes the freeze of BombBlastbtn after 5 seconds, then starts two routines side by side.
// Counted from the button press, the camera cuts at 5 + 7 = 12 seconds, the blast comes at 5 + 10
// = 15 and the success result at 15 + 3 = 18.
eng::Routine BombBlast::showpanel() {
  co_await eng::Wait(5.0);
  Robotpanel->SetActive(true);
  PlayState(Robot.get(), "idle");
  Need<lookatplayer>(*charshadow).setEnabled(false);
  eng::Rigidbody& body = BodyOf(*charshadow);
  body.setConstraints(eng::kConstraintsNone);
  // This later call decides the outcome: the body may move again but not rotate.
  body.setConstraints(eng::kFreezeRotation);
  auto& control = Need<ThirdPersonPlayerControl>(*charshadow);
  control.setEnabled(true);
  control.moveForward_Up();
  Bomb->SetActive(true);
  StartCoroutine(BomBlast());
  StartCoroutine(maincamactive());
}

eng::Routine BombBlast::maincamactive() {
  co_await eng::Wait(7.0);
  Robotpanel->SetActive(false);
  roboCam->SetActive(false);
  MainCam->SetActive(true);
  shell::CutCameraTo(*MainCam, Endcam->transform());
}

eng::Routine BombBlast::BomBlast() {
  co_await eng::Wait(10.0);
  Bombfusion->SetActive(true);
  Bombcollider->SetActive(true);
  for (eng::GameObject* o : {Armyman1colleder.get(), Armyman2colleder.get(), tower1collider.get(), tower2collider.get()})
    eng::Require(o, "a blast collider is missing").SetActive(false);
  // Only the scene with build index 6 uses the bridge fields, so other scenes can leave them
  // unset.
  if (eng::SceneManager::GetActiveScene().buildIndex == 6) {
    bridgearmy_man->SetActive(false);
    Need<eng::Animator>(*Bridge).setEnabled(true);
    StartCoroutine(bridgeanimstop());
  }
  StartCoroutine(Missionsuccess());
}

eng::Routine BombBlast::bridgeanimstop() {
  co_await eng::Wait(3.0);
  Need<eng::Animator>(*Bridge).setEnabled(false);
  Bombfusion->SetActive(false);
}

eng::Routine BombBlast::Missionsuccess() {
  co_await eng::Wait(3.0);
  RobotMissionResult(MainCam.get(), DiaRateus.get(), true, true);
}

// The flag is set before anything else happens, so a second press does nothing and only one result
// routine is started.
void BombBlast::BombBlastbtn2() {
  if (armyCarBlown_) return;
  armyCarBlown_ = true;
  Bombfusion->SetActive(true);
  Bombcollider->SetActive(true);
  Need<CharterScript>(*Armycar).setEnabled(false);
  Need<eng::Animator>(*Armycar).setEnabled(true);
  // Cancels a pending outcar, which would otherwise hide player2 and bring the robot back in the
  // middle of the death animation.
  Need<HitArmycar>(*Armycar).StopAllCoroutines();
  PlayState(player2.get(), "sword_and_shield_death");
  ShowBannerAndEndInterstitial();
  // The gate flag is read at the press, not when the result shows 3 seconds later; a car that
  // leaves the gate in between still counts as a success.
  StartCoroutine(GateEnter::CarATGate ? Missionsuccess() : MissionFailed());
}

eng::Routine BombBlast::MissionFailed() {
  co_await eng::Wait(3.0);
  ShowBannerAndEndInterstitial();
  Need<GameDialogs_qx08>(*MainCam).Dia_Failed();
}

void BomHit::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  StopBombSite();
  PlayState(Robot.get(), "sword_and_shield_death");
  // Body and capsule are looked up through the parents because they may sit above the Robot
  // object, unlike in BodyOf, which looks on the object itself.
  eng::Require(Robot->GetComponentInParent<eng::Rigidbody>(), "no rigid body").setConstraints(eng::kFreezeAll);
  eng::Require(Robot->GetComponentInParent<eng::CapsuleCollider>(), "no capsule").setEnabled(false);
  StartCoroutine(missionfailed());
}

eng::Routine BomHit::missionfailed() {
  co_await eng::Wait(4.0);
  RobotMissionResult(Maincam.get(), DiaRateus.get(), false, false);
}

void HitArmycar::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("Player")) return;
  bomb->SetActive(true);
  bomb2btn->SetActive(true);
  player2->SetActive(true);
  Hint1->SetActive(false);
  hint2->SetActive(true);
  robot->SetActive(false);
  robotcam->SetActive(false);
  robotpanel->SetActive(false);
  Need<PlayerPosition_qx08>(*charshadow).setEnabled(true);
  BodyOf(*charshadow).setVelocity({});
  // Control goes off here and outcar does not turn it back on; outcar only ends the two position
  // components after 8 seconds and freezes the body.
  auto& control = Need<ThirdPersonPlayerControl>(*charshadow);
  control.moveForward_Up();
  control.setEnabled(false);
  Need<SetPlayerposition>(*charshadow).setEnabled(true);
  MainCam->SetActive(true);
  shell::CutCameraTo(*MainCam, ArmycarCam->transform());
  StartCoroutine(outcar());
}

eng::Routine HitArmycar::outcar() {
  co_await eng::Wait(8.0);
  player2->SetActive(false);
  robot->SetActive(true);
  Stop(*charshadow, eng::kFreezeAll);
  Need<PlayerPosition_qx08>(*charshadow).setEnabled(false);
  Need<SetPlayerposition>(*charshadow).setEnabled(false);
}

// The flag is static and outlives a scene, so it is cleared here to keep an earlier run's value
// from deciding the next one.
void GateEnter::Awake() { CarATGate = false; }

namespace {
void SetGate(const eng::Collider& other, bool inside) {
  // Only the object with this exact name counts, so a player walking through the gate changes
  // nothing.
  if (other.name() != "CarEmty") return;
  GateEnter::CarATGate = inside;
  eng::Log::Write(std::string("car enter=") + (inside ? "True" : "False"));
}
}  // namespace

void GateEnter::OnTriggerEnter(eng::Collider& other) { SetGate(other, true); }
void GateEnter::OnTriggerExit(eng::Collider& other) { SetGate(other, false); }
