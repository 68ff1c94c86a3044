#pragma once
// A hint text at the top middle of the screen (w x h pixels, font size 36,
// centred, wrapped). While shown it fades in by 0.5 a second, otherwise it
// fades out; it is drawn every GUI pass. Pointer buttons 0 and 1 lock and
// hide the cursor, Escape locks and shows it.
#include <string>

#include "engine/core/Component.h"
#include "engine/gui/GuiStyle.h"

class ControlsTutorial : public eng::Component {
  ENG_COMPONENT(ControlsTutorial)
 public:
  std::string message;
  bool showMsg = false;
  int w = 550;
  int h = 100;

  void Awake() override;
  void Update() override;
  void OnGUI() override;
  void setShowMsg(bool show) { showMsg = show; }
  void setMessage(const std::string& text) { message = text; }
  float opacity() const { return style_.textColor.a; }

 private:
  eng::GUIStyle style_;
};
