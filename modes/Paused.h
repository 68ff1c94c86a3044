#pragma once
// The run's pause dialog; its four operations are bound to the in-run pause
// button and to the panel's resume, main-menu and restart buttons.
// - Dia_Paused: the banner hidden, the big banner and the second banner
//   shown, the game-end interstitial asked for; the panel shown and the
//   in-run controls hidden; the side mover, forward mover and swipe reader of
//   `Charshadow`, the score (CoinsUpdate on "Score_update") and the main
//   camera's audio listener switched off, and time frozen (time scale 0).
//   It remembers which of those five it found switched on. A second call
//   while paused only asks for the ads again.
// - Btn_Resume: the banner shown, the game-end interstitial asked for, the
//   big banner and the second banner hidden; the panel hidden and the
//   controls shown; exactly the remembered parts switched on again, and time
//   scale 1. A lane change or stumble drift cut by the pause goes on from
//   where it stopped; a milk stop or a capture, whose movers were already
//   off, stays stopped.
// - Once the run is over (GameDialogs_qx08::isGameOver) both do nothing.
// - Btn_Main: the big banner hidden, the banner and the second banner shown,
//   the main menu (build index 1) loaded; the time scale is left as it is.
// - Btn_Restart: the big banner hidden, the banner shown, time scale 1 and
//   the current scene loaded again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Paused : public eng::Component {
  ENG_COMPONENT(Paused)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> paused, PlayerPanel, Charshadow;
  bool gamepause = false;  // not used

  void Dia_Paused();
  void Btn_Resume();
  void Btn_Main();
  void Btn_Restart();

 private:
  // What the pause switched off, to switch on again at the resume.
  eng::Ref<eng::Component> stopped_[5];
  bool isPaused_ = false;
};
