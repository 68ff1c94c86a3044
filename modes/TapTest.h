#pragma once
// Debug reader of mouse strokes: logs where a press and a release happen and
// which way the stroke went. It moves nothing.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class TapTest : public eng::Component {
  ENG_COMPONENT(TapTest)
 public:
  enum class SwipeDirection { Up = 0, Down = 1, Right = 2, Left = 3 };
  using SwipeHandler = std::function<void(SwipeDirection)>;

  // Subscribers of the swipe event; nothing raises it.
  static std::vector<SwipeHandler>& Swipe();

  void Update() override;

 private:
  eng::Vector3 StartPosition;
  eng::Vector2 mouseEndPosition;
  eng::Vector2 DiffrencePosition;
  bool swiping = false;
  bool eventSent = false;
};
