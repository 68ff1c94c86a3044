/*
 * Logs movement of the first touch on the left of the screen.
 */
#include "player/Hovermouse.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

ENG_NO_OPERATIONS(Hovermouse, eng::Component)

void Hovermouse::LateUpdate() {
  if (eng::Input::touchCount() == 0) return;
  const eng::Touch touch = eng::Input::GetTouch(0);
  // The half is an integer division: a width of 1081 gives 540, and a touch at exactly 540 does
  // not count.
  if (touch.position.x < static_cast<float>(eng::Screen::width() / 2) && touch.phase == eng::TouchPhase::Moved)
    eng::Log::Write("tap screnn left");
}
