#pragma once
// How immediate-mode GUI text is laid out: where it sits in its rect, its
// font size (0 = the skin's default), whether it wraps at the rect's width,
// and its colour. Recorded with each styled call; nothing is laid out.
#include "engine/math/Color.h"

namespace eng {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct GUIStyle {
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 0;
  bool wordWrap = false;
  Color textColor = Color::white();
};

}  // namespace eng
