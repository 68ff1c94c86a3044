#pragma once
// The bomb missions: the bomb site, the death volume at the bomb, the army
// car that carries a bomb to a gate, and the gate. All waits are scaled game
// time; the results go through RobotMissionResult (the hub, or the rate-us
// panel in build index 4).
//
// BombBlast (on the object tagged "Bomb"; its capsule is the site's trigger):
// - the player (tag "Player") entering shows `BombBtn` and stops
//   `charshadow`; leaving hides it.
// - BombBlastbtn (t = 0): the robot plants and dances ("wave_hip_hop_dance"),
//   frozen, its controller off and `lookatplayer` on; the site's capsule off
//   (single use). `showpanel` at 5 s gives control back ("idle", rotation
//   frozen only, moveForward_Up); `maincamactive` at 12 s cuts the main
//   camera to `Endcam`; `BomBlast` at 15 s shows the blast, removes the
//   soldiers' and towers' colliders (build index 6: the bridge soldier off
//   and the bridge animating for 3 s, `bridgeanimstop`); `Missionsuccess` at
//   18 s: banner, interstitial, success.
// - BombBlastbtn2 (once; a second press does nothing): the army car blows up
//   at once (path follower off, its animator on, its HitArmycar routines
//   stopped, "sword_and_shield_death" on `player2`), banner and interstitial,
//   then by GateEnter::CarATGate: `Missionsuccess` 3 s later, or
//   `MissionFailed` 3 s later (banner, interstitial, Dia_Failed on MainCam).
//
// BomHit (a trigger): the player entering stops every routine of the bomb
// site's BombBlast, kills the robot ("sword_and_shield_death", its body
// frozen, its capsule off) and fails the mission 4 s later (`missionfailed`).
//
// HitArmycar (on the army car): the player's contact seats the robot in the
// car (the car's bomb and its button shown, hints swapped, robot hidden,
// PlayerPosition_qx08 and SetPlayerposition on `charshadow`, its controller
// off after moveForward_Up, the main camera cut to `ArmycarCam`); `outcar`
// 8 s later puts the robot back (frozen, the pins off).
//
// GateEnter (a trigger): CarATGate is true while "CarEmty" is inside; every
// change logs "car enter=True" or "car enter=False". A scene with a gate
// starts with it false, so a flag left by an earlier scene cannot win.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"

class BombBlast : public eng::Component {
  ENG_COMPONENT(BombBlast)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> Robot, Robotpanel, charshadow, Bombfusion, roboCam, MainCam, Endcam;
  eng::Ref<eng::GameObject> Armyman1colleder, Armyman2colleder, tower1collider, tower2collider;
  eng::Ref<eng::GameObject> BombBtn, Bombcollider, Bomb, Bridge, Armycar, player2, DiaRateus, bridgearmy_man;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  // Buttons.
  void BombBlastbtn();
  void BombBlastbtn2();

 private:
  eng::Routine showpanel();
  eng::Routine BomBlast();
  eng::Routine maincamactive();
  eng::Routine bridgeanimstop();
  eng::Routine Missionsuccess();
  eng::Routine MissionFailed();
  bool armyCarBlown_ = false;
};

class BomHit : public eng::Component {
  ENG_COMPONENT(BomHit)
 public:
  eng::Ref<eng::GameObject> Robot, Maincam, DiaRateus;

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Routine missionfailed();
};

class HitArmycar : public eng::Component {
  ENG_COMPONENT(HitArmycar)
 public:
  eng::Ref<eng::GameObject> player2, bomb, bomb2btn, charshadow, robot, robotcam, robotpanel, ArmycarCam, MainCam;
  eng::Ref<eng::GameObject> Hint1, hint2;

  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  eng::Routine outcar();
};

class GateEnter : public eng::Component {
  ENG_COMPONENT(GateEnter)
 public:
  // Program static: the army car stands in a gate.
  static inline eng::Static<bool> CarATGate{false};

  void Awake() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};
