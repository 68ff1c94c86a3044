#pragma once
// The race's finish trigger. The first dog to enter decides the race, once:
// the decision is taken before any other step, so later arrivals (in the same
// physics step or after) change nothing; other objects leave it armed.
// - The object tagged "Player" first (with `youwin`): the win content and
//   effect shown, the loss content and `robotPanel` hidden; the dog's capsule
//   and gravity off, its agent at 5; the camera controller on `MainCam`
//   fixed on `raceendcam`; the runner's controller off with its routines
//   stopped; on "Score_update" the revive offer's "delay1" started (the
//   failed panel 2 s later, with the high score and the coins banked) and
//   the final counter run; a win in the scene at build index 4, 5 or 6
//   raises "OpenTournment1", "2" or "3" by one; the trigger's collider off.
//   "Absolutetrue" 2.5 s later stops the dog (agent speed 0, animator off).
// - A rival "Dog1".."Dog7" first: `robotPanel` hidden; the player's dog
//   stopped with its capsule and gravity off; the controller off; the failed
//   panel at once with the loss content and without `nxtbtn`; the saved coin
//   balance shown with a counter of "0"; the collider off. Nothing is saved.
// Waits are scaled.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DogRaceEnd_qx08 : public eng::Component {
  ENG_COMPONENT(DogRaceEnd_qx08)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> raceendcam, MainCam, winparticles, robotPanel, nxtbtn, loss, successs;
  bool youwin = true;

  // Run-time state: the race has been decided.
  bool decided = false;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;

  // Routine, started by name.
  eng::Routine Absolutetrue();

  // A win in the scene at build index 4, 5 or 6 raises the saved stage of
  // tournament 1, 2 or 3; other scenes change nothing.
  static void RecordTournamentWin(int buildIndex);

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();

 private:
  void win(eng::GameObject& dog);
  void lose();
};
