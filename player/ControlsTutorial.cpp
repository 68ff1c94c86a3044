/*
 * The hint's opacity lives in the alpha of style_.textColor. Awake sets it to 0, showMsg picks the
 * direction, and OnGUI both moves it and draws with it. Hiding the hint leaves the message in
 * place, so the text stays readable while it fades out.
 */
#include "player/ControlsTutorial.h"

#include "engine/gui/GUI.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

const eng::ClassInfo& ControlsTutorial::StaticClass() {
  static const eng::ClassInfo info("ControlsTutorial",
                                   {
                                       eng::Op("setShowMsg", &ControlsTutorial::setShowMsg),
                                       eng::Op("setMessage", &ControlsTutorial::setMessage),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

void ControlsTutorial::Awake() {
  style_.alignment = eng::TextAnchor::MiddleCenter;
  style_.fontSize = 36;
  style_.wordWrap = true;
  style_.textColor = {1.0f, 1.0f, 1.0f, 0.0f};
}

void ControlsTutorial::Update() {
  if (eng::Input::GetMouseButtonDown(0) || eng::Input::GetMouseButtonDown(1)) {
    eng::Cursor::setLockState(eng::CursorLockMode::Locked);
    eng::Cursor::setVisible(false);
  }
  if (eng::Input::GetKeyDown("Escape")) {
    eng::Cursor::setLockState(eng::CursorLockMode::Locked);
    eng::Cursor::setVisible(true);
  }
}

void ControlsTutorial::OnGUI() {
  float& a = style_.textColor.a;
  const float step = 0.5f * eng::Time::deltaTime();
  if (showMsg) {
    // The test comes before the step, so alpha can pass 1 or drop below 0 by less than or about
    // one step, and later passes then leave it there. A full fade is 1 / 0.5 = 2 s of stepped
    // time.
    if (a <= 1.0f) a += step;
  } else if (a > 0.0f) {
    a -= step;
  }
  // Centres the box: a screen 1920 wide with w = 550 gives a left edge of 685. A screen narrower
  // than w gives a negative edge, so both sides are cut equally.
  const eng::Rect area{static_cast<float>((eng::Screen::width() - w) / 2), 0.0f, static_cast<float>(w),
                       static_cast<float>(h)};
  eng::GUI::Label(area, message, style_);
}
