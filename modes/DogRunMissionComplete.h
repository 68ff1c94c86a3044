#pragma once
// The two end markers of a run level.
// - Start: a saved "Openedlevels" (default `openlevels`) of 0 becomes 1;
//   `openlevels2` takes the saved count.
// - "Complete1", trigger entry of the runner body (tagged "Player"): the
//   camera controller on `MainCam` fixed at `cmpcam`, the end view.
// - "Complete2", collision of the runner body, the level end: FiveHcoins
//   up (the level-end magic box pays out); "Openedlevels" saved as
//   `openlevels2` + 1 and shown on `openlevelno`; the reward buttons, the
//   success content and the magic box shown; the failed dialog (time scale
//   0); the runner stopped and frozen with its movers, controller, swipes
//   and score off; the in-run panel hidden; and the stage cycle moved on by
//   one at once (1 to 2, 2 to 3, 3 to 4, 4 to 1), once per scene. No run
//   coins are banked and no high score is saved here.
// Other names, and objects not tagged "Player", do nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class DogRunMissionComplete : public eng::Component {
  ENG_COMPONENT_NO_OPS(DogRunMissionComplete, eng::Component)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> successcontent, magicbox, magicboxin, robotPanel, MainCam, cmpcam;
  int openlevels = 0, openlevels2 = 0, openlevels3 = 0;
  eng::Ref<eng::Text> openlevelno;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  bool stageMoved_ = false;
};
