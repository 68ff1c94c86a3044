/*
 * Records when and where a finger goes down, then on release hands the end point to judge, which
 * calls at most one controller method.
 */
#include "modes/SwipeScript.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "modes/SwatControllertest.h"

ENG_NO_OPERATIONS(SwipeScript, eng::Component)

void SwipeScript::Update() {
  const int count = eng::Input::touchCount();
  for (int i = 0; i < count; ++i) {
    const eng::Touch touch = eng::Input::GetTouch(i);
    switch (touch.phase) {
      case eng::TouchPhase::Began:
        isSwipe = true;
        fingerStartTime = static_cast<float>(eng::Time::time());
        fingerStartPos = touch.position;
        break;
      case eng::TouchPhase::Ended:
        judge(touch.position);
        break;
      case eng::TouchPhase::Canceled:
        isSwipe = false;
        break;
      default:
        break;
    }
  }
}

void SwipeScript::judge(const eng::Vector2& end) {
  const float time = static_cast<float>(eng::Time::time()) - fingerStartTime;
  const float dx = end.x - fingerStartPos.x;
  const float dy = end.y - fingerStartPos.y;
  // Both limits are strict: a stroke of 30 across and 40 up is exactly 50 long and is ignored. The
  // negated comparisons also reject a result that is not a number.
  if (!isSwipe || !(time < maxSwipeTime) || !(std::sqrt(dx * dx + dy * dy) > minSwipeDist)) return;
  SwatControllertest& controller =
      eng::Require(PlayerAnimCont->GetComponent<SwatControllertest>(), "the swipe reader has no controller");
  // For dx -80 and dy 60 the horizontal part is larger, so the stroke is a move to the left.
  if (std::fabs(dx) > std::fabs(dy)) {
    if (dx >= 0) {
      eng::Log::Write("MoveRight");
      controller.MoveRight1();
    } else {
      eng::Log::Write("MoveLeft");
      controller.MoveLeft1();
    }
  } else if (dy >= 0) {
    eng::Log::Write("MoveUP");
    controller.jump();
  } else {
    eng::Log::Write("MoveDown");
    controller.Crouchdown();
  }
}
