/*
 * Logs a guess of direction on mouse press, from the object's position, and another on release,
 * from the press point. The press position is kept in StartPosition between the two events.
 */
#include "modes/TapTest.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "modes/NumberText.h"

ENG_NO_OPERATIONS(TapTest, eng::Component)

namespace {
std::string vectorText(float x, float y, float z) {
  return "(" + modes::FloatText(x) + ", " + modes::FloatText(y) + ", " + modes::FloatText(z) + ")";
}
}  // namespace

std::vector<TapTest::SwipeHandler>& TapTest::Swipe() {
  // Created on the first call and shared by all callers, so the returned reference stays valid
  // between calls.
  static std::vector<SwipeHandler> handlers;
  return handlers;
}

void TapTest::Update() {
  using eng::Log;
  if (eng::Input::GetMouseButtonDown(0)) {
    StartPosition = eng::Input::mousePosition();
    Log::Write("Mouse start position" + vectorText(StartPosition.x, StartPosition.y, StartPosition.z));
    const eng::Vector3 own = transform().position();
    const float vx = own.x - StartPosition.x;
    const float vy = own.y - StartPosition.y;
    // With the object at (100, 100) and a press at (300, 150), vx is -200 and vy is -50, so
    // "Right" is logged. Equal distances log no direction.
    if (std::fabs(vx) > std::fabs(vy)) {
      Log::Write("Directionx=" + modes::FloatText(vx));
      Log::Write(vx < 0 ? "Right" : "left");
    } else if (std::fabs(vx) < std::fabs(vy)) {
      Log::Write(vy < 0 ? "up" : "down");
    }
  }
  if (eng::Input::GetMouseButtonUp(0)) {
    const eng::Vector3 m = eng::Input::mousePosition();
    mouseEndPosition = {m.x, m.y};
    Log::Write("Mouse end position(" + modes::FloatText(m.x) + ", " + modes::FloatText(m.y) + ")");
    DiffrencePosition = {mouseEndPosition.x - StartPosition.x, mouseEndPosition.y - StartPosition.y};
    const float dx = DiffrencePosition.x, dy = DiffrencePosition.y;
    Log::Write("Differencex=" + modes::FloatText(dx));
    Log::Write("Differencey=" + modes::FloatText(dy));
    // The four tests compare signed values and are independent, so one stroke can log two lines:
    // dx 30 and dy -40 give both "RightMove" and "DownMove".
    if (dx > 0 && dx > dy) Log::Write("RightMove");
    if (dx < 0 && dx < dy) Log::Write("leftMove");
    if (dy > 0 && dy > dx) Log::Write("UpMove");
    if (dy < 0 && dy < dx) Log::Write("DownMove");
  }
}
