#pragma once
// The revive offer, on "Score_update" beside CoinsUpdate and CoinsCounter.
// A capture opens it (the component enabled, "delay1" started, `Keybar` and
// the `keyhealth` ring shown and restarted).
// - "delay1", 2 s (scaled): the end of the offer: the failed dialog, lap
//   count 0, `Keybar` hidden, the high score saved when beaten, and once per
//   scene (the store's `coincount`) the run's coins banked with 300 more; the counters and
//   the reward animation start 0.5 s later (unscaled: the dialog has set the
//   time scale to 0).
// - savemebtn: the banner and the selection interstitial at every press.
//   With a saved key and the run not over, it spends the key, cancels
//   "delay1" and starts "savemeend1".
// - "savemeend1", 1.5 s later: the runner back 50 units above where it lay,
//   in the centre lane of its leg, at rest, with the parachute, the score and
//   the controller back on; "savemeend2" 1.5 s after that ends the descent.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KeysControl : public eng::Component {
  ENG_COMPONENT(KeysControl)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> Keybar, keyhealth, charshadow, parachute, robot1, robot2, robotPanel, AJ1, keyparticle;
  // Button.
  void savemebtn();

  // Routines, started by name.
  eng::Routine delay1();
  eng::Routine coinscounstart();
  eng::Routine savemeend1();
  eng::Routine savemeend2();

  // The saved key count in both key texts of the store on "Score_update".
  static void ShowKeys();
};
