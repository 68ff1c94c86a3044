#pragma once
// The race's finish trigger.
#include "engine/core/Component.h"

class DogRaceEnd_qx08 : public eng::Component {
  ENG_COMPONENT(DogRaceEnd_qx08)
 public:
  // A win in the scene at build index 4, 5 or 6 raises the saved stage of
  // tournament 1, 2 or 3; other scenes change nothing.
  static void RecordTournamentWin(int buildIndex);

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();
};
