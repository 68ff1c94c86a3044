#pragma once
// The level intro: the camera waits on the first intro point with the mission
// panel up; PlayGamee moves it to the second point and starts the countdown;
// playbtn hands the camera to the robot and shows the in-play mission panel.
// The skip button stays up in the robot missions (their countdown has no race
// to launch), so it may be pressed long after play began: a tagged object it
// acts on that is switched off by then (the robot's form while it is a car,
// the main camera) is skipped and the rest still happens.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Start_Run : public eng::Component {
  ENG_COMPONENT(Start_Run)
 public:
  // introcamera carries a position tween.
  eng::Ref<eng::GameObject> introcamera, introcamera2;
  eng::Ref<eng::GameObject> RobotCam, MainCam;
  eng::Ref<eng::GameObject> missionDia, diamission, playbutton;

  void Start() override;
  void PlayGamee();
  void playbtn();

 private:
  eng::Routine toSecondPoint();
};
