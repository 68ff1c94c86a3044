#pragma once
// The kill-count objective. Enemy deaths raise `count`; each scene with the
// objective starts it at 0. Every frame, once `count` reaches the target of
// the loaded build index (3: 2, 4: 10, 5-8: 2, 9: 6, 10-12: 3, 13: 4, 14: 3;
// none elsewhere), `count` goes to 0 and:
// - success: 2 s later (`delay1`) the end camera cut, 10 s after that
//   (`delay2`) the end interstitial and the robot ending with the success
//   dialog (the main camera stays on), logging "Destroy Enemy=<count>";
// - build index 4: `Rateus.missionSuccess` true, and 2 s later
//   (`delay4level2`) the end camera cut and the rate-us panel, the game
//   marked paused.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"

class Destroycounter : public eng::Component {
  ENG_COMPONENT(Destroycounter)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> MainCamera;
  eng::Ref<eng::GameObject> RobotCam;
  eng::Ref<eng::GameObject> RotateCam;
  eng::Ref<eng::GameObject> camrotator;
  eng::Ref<eng::GameObject> Robotpanel;
  eng::Ref<eng::GameObject> RateusDia;
  // Program statics.
  static inline eng::Static<int> count{0};

  // Kills needed in a build index; 0 for none.
  static int TargetFor(int buildIndex);

  void Awake() override;
  void Update() override;

 private:
  void cut();
  eng::Routine delay1();
  eng::Routine delay2();
  eng::Routine delay4level2();
};
