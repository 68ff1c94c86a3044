/*
 * Turns held touches, buttons or arrow keys into a value that ramps by a fixed step per frame and
 * drops to 0 on release. The press handlers only set flags; Update does the ramping and passes
 * each new value through publish, which keeps the member and the shared static equal.
 */
#include "player/TouchAxisControl.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

void TouchAxisControl::publish(float v) {
  Steeringtemp = v;
  *value_ = v;
}

// The static outlives this object, so it is reset before anything reads a value left from earlier.
void TouchAxisControl::Start() { *value_ = 0.0f; }

void TouchAxisControl::OnBtnLeftPress() {
  // Setting one flag clears the other, so the latest press decides the direction.
  right = true;
  left = false;
}
void TouchAxisControl::OnBtnRightPress() {
  left = true;
  right = false;
}
void TouchAxisControl::OnBtnLeftRelease() {
  right = false;
  publish(0.0f);
}
void TouchAxisControl::OnBtnRightRelease() {
  left = false;
  publish(0.0f);
}

void TouchAxisControl::Clear() {
  left = false;
  right = false;
  publish(0.0f);
}

void TouchAxisControl::Update() {
  const float h = static_cast<float>(eng::Screen::height());
  for (int i = 0; i < eng::Input::touchCount(); ++i) {
    const eng::Touch t = eng::Input::GetTouch(i);
    const eng::Vector2 p{t.position.x, h - t.position.y};
    if (t.phase == eng::TouchPhase::Began) {
      if (LeftRect.Contains(p)) OnBtnLeftPress();
      if (RightRect.Contains(p)) OnBtnRightPress();
    } else if (t.phase == eng::TouchPhase::Ended) {
      if (LeftRect.Contains(p)) OnBtnLeftRelease();
      if (RightRect.Contains(p)) OnBtnRightRelease();
    }
  }
  // The limit is tested before the step, so the value can end slightly past 1; from 0 it takes
  // about ten frames.
  if (left && Steeringtemp <= 1.0f) publish(Steeringtemp + 0.1f);
  if (right && Steeringtemp > -1.0f) publish(Steeringtemp - 0.1f);
  if (eng::Input::GetKeyDown("LeftArrow")) OnBtnLeftPress();
  if (eng::Input::GetKeyUp("LeftArrow")) OnBtnLeftRelease();
  if (eng::Input::GetKeyDown("RightArrow")) OnBtnRightPress();
  if (eng::Input::GetKeyUp("RightArrow")) OnBtnRightRelease();
}
