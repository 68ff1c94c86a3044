#pragma once
// The player robot's health, on the robot's body: the fill of `healthbar`.
// Each enemy blow (tag "bolt" or "Bullet_swat", or an object named
// "Stick1".."Stick4", "Axe1".."Axe4", "Punch1".."Punch4") takes 0.1. Below
// 0.3 both smokes come on; below 0.09 (the tenth blow from full) the robot
// is defeated, once: robot camera and controls off, the main camera cut to
// `RotateCam` and orbiting, the model's "Transformation" on, the body free
// and its capsule off. Then by build index: 3 and 5..14 wait 10 s, request
// the end interstitial, show the failed dialog and clear the kill count; 4
// shows the rate-us panel 5 s later and switches this off; others stay on the
// end camera. Later blows do nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class RobotHealth : public eng::Component {
  ENG_COMPONENT(RobotHealth)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Image> healthbar;
  eng::Ref<eng::GameObject> playersmoke;
  eng::Ref<eng::GameObject> carsmoke;
  eng::Ref<eng::GameObject> RobotCam;
  eng::Ref<eng::GameObject> MainCamera;
  eng::Ref<eng::GameObject> robotcontrol;
  eng::Ref<eng::GameObject> RotateCam;
  eng::Ref<eng::GameObject> camrotator;
  eng::Ref<eng::GameObject> RateusDia;

  void OnCollisionEnter(const eng::Collision& collision) override;
  bool defeated() const { return defeated_; }

 private:
  void defeat();
  eng::Routine failedEnd();
  eng::Routine rateUsEnd();
  bool defeated_ = false;
};
