#pragma once
// The in-level clock and pause state, on the object tagged "MainCamera"
// beside the dialog hub. Counts the level's allowed seconds down in scaled
// time and calls the hub's Dia_TimesUp once when they run out.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/ui/Text.h"

class TimeController : public eng::Component {
  ENG_COMPONENT(TimeController)
 public:
  static inline eng::Static<bool> isTimeOver{false};
  // The clock stops counting while it is true.
  static inline eng::Static<bool> isGamePaused{false};
  static inline eng::Static<bool> isAttackMode{false};

  // Seconds allowed per level, by build index.
  static constexpr std::array<int, 15> timeToCompleteLevels{1000, 500, 400, 300, 300, 300, 300, 300,
                                                            300,  300, 300, 1200, 1200, 1200, 1200};
  // The table entry; an index outside the table reads the last entry and
  // writes one log line.
  static int AllowedSeconds(int buildIndex);
  // "0" + minutes + ":" + seconds with a leading "0" up to 9 (016:40, 05:00).
  static std::string ClockText(float secondsLeft);

  eng::Ref<eng::Text> timeTM;
  float timeToCompleteLevel = 0;
  eng::Ref<eng::GameObject> paused, buttonPaused, GameControls, zoomSprite;
  eng::Ref<eng::GameObject> MainCam, RobotCam, EndCam, Robotpanel;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Pasue();
  void Dia_Paused();
  void Btn_Main();
  void Btn_Restart();

 private:
  void timeUp();
  int allowed_ = 0;
  int textSeconds_ = 0;
  std::string clockText_;
};
