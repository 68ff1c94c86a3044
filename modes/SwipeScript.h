#pragma once
// Swipe reader on the runner body. Every frame while enabled it reads the
// touches in the engine's order: a start records the gesture (time and
// place), a cancel clears it, an end judges the stroke against the record.
// A stroke counts when a gesture is in progress, it took less than 0.5 s of
// scaled game time and it is longer than 50 pixels. The longer axis decides
// (a tie is vertical; a zero part counts as positive): right MoveRight1, left
// MoveLeft1, up jump, down Crouchdown on the controller of PlayerAnimCont.
// One record serves all fingers; a counted stroke leaves it in progress.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class SwipeScript : public eng::Component {
  ENG_COMPONENT(SwipeScript)
 public:
  // The controller object, carrying SwatControllertest.
  eng::Ref<eng::GameObject> PlayerAnimCont;

  void Update() override;

 private:
  void judge(const eng::Vector2& end);

  float fingerStartTime = 0;
  eng::Vector2 fingerStartPos;
  bool isSwipe = false;
  float minSwipeDist = 50.0f;
  float maxSwipeTime = 0.5f;
};
