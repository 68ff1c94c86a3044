#pragma once
// One recorded immediate-mode GUI call.
#include <string>

#include "engine/gui/GuiMatrix.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace eng {

struct GuiDrawCall {
  std::string kind;    // "Label", "Box", "DrawTexture", "Button", "RepeatButton"
  Rect rect;           // GUI pixels, y down from the top of the screen
  std::string text;    // label text, or the sprite name for DrawTexture
  Color color;         // GUI::color at the call
  int depth = 0;       // GUI::depth at the call
  bool hit = false;    // buttons: returned true
  GUIStyle style;      // the call's text style (the default one when none was given)
  GuiMatrix matrix;    // GUI::matrix at the call
};

}  // namespace eng
