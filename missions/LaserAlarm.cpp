/*
 * Runs the chain from a touched beam to a failed mission. The trigger entry makes its whole scene
 * change in one pass and leaves two timed chains running: the beam's own (wave, then animator and
 * beam off, 2.3 s in all) and the robot's (camera cut, then result, 12 s in all). They meet only
 * where the entry enables `missionfailed`, whose OnEnable starts the second chain. Look-ups
 * through Need throw when something is missing, so statement order decides how much has already
 * happened by then.
 */
#include "missions/LaserAlarm.h"

#include <array>
#include <string_view>

#include "combat/EnemySwitches.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MissingReference.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/BombMission.h"
#include "missions/CharterScript.h"
#include "missions/ObjectiveLookups.h"
#include "missions/RobotMissionResult.h"
#include "missions/thegoal_qx08.h"
#include "player/ThirdPersonPlayerControl.h"
#include "shell/CameraCut.h"

using objectives::Need;

// Built on the first call and shared after that; only the two routines are listed as operations,
// not the trigger callback.
const eng::ClassInfo& LazerHit::StaticClass() {
  static const eng::ClassInfo info(
      "LazerHit", {eng::Op("Handsup", &LazerHit::Handsup), eng::Op("wavinganimoff", &LazerHit::wavinganimoff)},
      &eng::Component::StaticClass());
  return info;
}
const eng::ClassInfo& missionfailed::StaticClass() {
  static const eng::ClassInfo info("missionfailed",
                                   {eng::Op("missionfailed1", &missionfailed::missionfailed1),
                                    eng::Op("missionfailed2", &missionfailed::missionfailed2)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {

// Needs a rigid body on `o`: without one Need throws before anything is changed.
void Freeze(eng::GameObject& o) {
  auto& body = Need<eng::Rigidbody>(o);
  body.setVelocity({});
  body.setConstraints(eng::kFreezeAll);
}

constexpr std::array<std::string_view, 6> kSoldierBeams = {"ArmyMan1_Hit",        "ArmyMan2_Hit",
                                                           "ArmyMan3_Hit",        "ArmyMan1_Hit_player",
                                                           "ArmyMan2_Hit_player", "ArmyMan3_Hit_player"};

}  // namespace

void LazerHit::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  eng::GameObject& caught = other.gameObject();
  RobotPanel->SetActive(false);
  Freeze(caught);
  Need<ThirdPersonPlayerControl>(caught).setEnabled(false);
  // Started before the look-ups below, so the wave is already under way if one of them throws.
  StartCoroutine(Handsup());
  Need<eng::AudioSource>(*Environment).setEnabled(true);
  eng::GameObject& runner = *ArmyMan1;
  Need<lookatplayer>(runner).setEnabled(true);
  Need<thegoal_qx08>(runner).setEnabled(true);
  PlayState(&runner, "rifle_run_inPlace");
  Need<CharterScript>(runner).setEnabled(false);
  for (auto* o : {&*Armyman1_player, &*Armyman2_player, &*Armyman3_player}) o->SetActive(true);
  Need<missionfailed>(*Robot).setEnabled(true);
  Need<BombBlast>(objectives::Tagged("Bomb")).StopAllCoroutines();
  for (auto* o : {&*collider1, &*collider2, &*collider3}) o->SetActive(false);
  bool soldierBeam = false;
  // Names must match exactly: "ArmyMan2_Hit" goes on to the guard part, while "ArmyMan2" leaves at
  // the return below with the common part done.
  for (std::string_view n : kSoldierBeams) soldierBeam |= gameObject().name() == n;
  if (!soldierBeam) return;
  // If `ArmyMan` is the same object as `ArmyMan1`, this part wins because it runs later: the run
  // started above becomes the aiming pose and the goal follower goes off again.
  eng::GameObject& guard = *ArmyMan;
  PlayState(&guard, "rifle_aiming_idle");
  Need<thegoal_qx08>(guard).setEnabled(false);
  Need<eng::NavAgent>(guard).setEnabled(false);
  Freeze(guard);
  Need<CharterScript>(guard).setEnabled(false);
  for (auto* o : {&*Armyman1_player, &*Armyman2_player, &*Armyman3_player}) o->SetActive(true);
}

eng::Routine LazerHit::Handsup() {
  co_await eng::Wait(1.5);
  PlayState(Robot.get(), "waving");
  StartCoroutine(wavinganimoff());
}

eng::Routine LazerHit::wavinganimoff() {
  co_await eng::Wait(0.8);
  Need<eng::Animator>(*Robot).setEnabled(false);
  // Kept as the last step because this routine was started on the very object it switches off.
  gameObject().SetActive(false);
}

void missionfailed::OnEnable() {
  // The flag is not cleared here, so switching the component off and on again starts no second
  // countdown.
  if (started_) return;
  started_ = true;
  StartCoroutine(missionfailed1());
}

eng::Routine missionfailed::missionfailed1() {
  co_await eng::Wait(6.0);
  Robotcam->SetActive(false);
  MainCam->SetActive(true);
  shell::CutCameraTo(*MainCam, endcam->transform());
  StartCoroutine(missionfailed2());
}

eng::Routine missionfailed::missionfailed2() {
  co_await eng::Wait(6.0);
  RobotMissionResult(MainCam.get(), DiaRateus.get(), false, true);
}
