#pragma once
// Layout rectangle of a UI element in screen pixels (y up from the bottom).
// A simple model: the parent rect is the nearest RectTransform on the
// parent object, else the whole screen; anchors are fractions of the parent
// rect; scale and rotation are ignored. Computed on request, so it follows
// the screen size and the parent at once.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class RectTransform : public Component {
  ENG_COMPONENT(RectTransform)

 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition;  // pivot offset from the anchor reference point
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 pivot{0.5f, 0.5f};

  // The element's rect on screen.
  Rect screenRect() const;
  // Its own size: the rect's width and height.
  Rect rect() const {
    const Rect r = screenRect();
    return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
  }
  // Bottom-left, top-left, top-right, bottom-right, in screen pixels (z 0).
  void GetWorldCorners(Vector3 (&corners)[4]) const;
  bool ContainsScreenPoint(Vector2 p) const { return screenRect().Contains(p); }
};

}  // namespace eng
