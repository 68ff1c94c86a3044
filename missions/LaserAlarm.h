#pragma once
// The laser alarm and the failure it starts. Waits are scaled game time.
//
// LazerHit (a beam's trigger): the player (tag "Player") entering is caught,
// in this order: robot panel off; the entering body stopped and frozen, its
// ThirdPersonPlayerControl off; `Handsup` started; the alarm's audio source
// on `Environment` enabled; `ArmyMan1` runs at the robot (lookatplayer and
// thegoal_qx08 on, "rifle_run_inPlace", CharterScript off); the three
// soldiers `Armyman*_player` shown; `missionfailed` on `Robot` enabled; every
// routine of the bomb site (tag "Bomb") stopped; `collider1..3` off. A beam
// named "ArmyMan1_Hit" .. "ArmyMan3_Hit" or "ArmyMan1_Hit_player" ..
// "ArmyMan3_Hit_player" also stops its own soldier `ArmyMan` aiming
// ("rifle_aiming_idle", goal follower, agent and path follower off, body
// frozen). `Handsup` 1.5 s later: "waving"; `wavinganimoff` 0.8 s after
// that: the robot's animator off (the pose holds) and the beam off.
// A missing object stops the rest of the entry.
//
// missionfailed (on the robot, disabled in the scene): the first time it is
// enabled, `missionfailed1` 6 s later cuts the main camera to `endcam`
// (robot camera off) and `missionfailed2` 6 s after that fails the mission
// with the banner and interstitial (RobotMissionResult; the rate-us panel in
// build index 4). Once per scene.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class LazerHit : public eng::Component {
  ENG_COMPONENT(LazerHit)
 public:
  eng::Ref<eng::GameObject> Robot, RobotPanel, ArmyMan, ArmyMan1;
  eng::Ref<eng::GameObject> Armyman1_player, Armyman2_player, Armyman3_player;
  eng::Ref<eng::GameObject> Environment, collider1, collider2, collider3;

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Routine Handsup();
  eng::Routine wavinganimoff();
};

class missionfailed : public eng::Component {
  ENG_COMPONENT(missionfailed)
 public:
  eng::Ref<eng::GameObject> Robotcam, MainCam, endcam, DiaRateus;

  void OnEnable() override;

 private:
  eng::Routine missionfailed1();
  eng::Routine missionfailed2();
  bool started_ = false;
};
