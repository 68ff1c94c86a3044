#pragma once
// The race start controller on the level's main camera: the 3-2-1-GO
// countdown and the two shared flags.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class startmission_qx08 : public eng::Component {
  ENG_COMPONENT(startmission_qx08)
 public:
  // The dialog lock of a level: while true the Back key opens no pause dialog.
  static inline eng::Static<bool> again{true};
  static inline eng::Static<bool> isMissionStarted{false};

  eng::Ref<eng::GameObject> playbtn;
  eng::Ref<eng::GameObject> N1, N2, N3, Ngo;

  void Start() override;
  // Shows the play button and starts the countdown.
  void StartMission();

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();

 protected:
  // The race's launch, run one second after GO.
  virtual eng::Routine launch();

 private:
  eng::Routine countdown();
};
