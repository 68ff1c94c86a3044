#pragma once
// The race start controller on the level's main camera: the 3-2-1-GO
// countdown, its skip, the launch and the follow camera, and the two shared
// flags.
// - Start: a log line, isMissionStarted = false, the race's coins to 0.
// - StartMission (the level intro calls it): shows `playbtn` and starts
//   "ShowNo": one frame, then N3, N2, N1 and Ngo one second each, each hiding
//   the ones before; after Ngo all four hidden and "DelayEndd" started.
// - SkipCounter (the `playbtn` button): every routine of the component
//   stopped, the four images hidden, "DelayEndd" started, `playbtn` hidden.
// - "DelayEndd": one frame, then the gate opened, the environment sound on,
//   the player's dog, the cage and the rivals `Edog1`..`Edog7` handed to
//   their goal followers (a rival's start-line walker switched off, so it no
//   longer moves the dog against its agent), the score store enabled, the
//   in-race controls shown, and "FollowOlayer" started. A scene without a
//   gate (a robot mission's countdown) has no race: the launch ends there.
// - "FollowOlayer": 3 s later the camera controller on `MainCam` follows.
// The race never changes `again`. All waits are scaled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class startmission_qx08 : public eng::Component {
  ENG_COMPONENT(startmission_qx08)
 public:
  // Scene-editor fields.
  std::vector<eng::Ref<eng::GameObject>> counter;  // no code uses it
  eng::Ref<eng::GameObject> gamecontrols, missionDialoge, robotpanel, playerhealthbar, minimap;
  eng::Ref<eng::GameObject> Environment, Barksoundobjct, MainCam, Robot, Enemy, playbtn;
  eng::Ref<eng::GameObject> playerFixedcam, pauseButton, Timebar, barksound, Enjoyanim, newPlayer;
  eng::Ref<eng::GameObject> Edog1, Edog2, Edog3, Edog4, Edog5, Edog6, Edog7;
  eng::Ref<eng::GameObject> OpenGate;
  eng::Ref<eng::GameObject> N1, N2, N3, Ngo;
  eng::Ref<eng::GameObject> IntroCam, cage;

  // Program statics.
  // The dialog lock of a level: while true the Back key opens no pause dialog.
  static inline eng::Static<bool> again{true};
  static inline eng::Static<bool> isMissionStarted{false};

  void Start() override;

  // Operations.
  void StartMission();
  void SkipCounter();

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();

  // Routines, started by name.
  eng::Routine ShowNo();
  eng::Routine DelayEndd();
  eng::Routine FollowOlayer();
};
