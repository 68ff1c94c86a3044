#pragma once
// Immediate-mode GUI for OnGUI(). Nothing is drawn: each call is recorded
// (GUI::calls()) with the current GUI::color and GUI::depth. GUI rects are
// in pixels with y down from the top of the screen.
//
// Button returns true in the GUI pass of the frame in which the scripted
// pointer went down inside its rect; the press is taken by the first button
// that hits it, so it fires once even with several passes per frame.
// RepeatButton returns true in every pass while the pointer is held inside.
// With GUI::enabled off, buttons are recorded but never hit.
#include <span>
#include <string_view>

#include "engine/core/Statics.h"
#include "engine/gui/GuiDrawCall.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace eng {

struct GUI {
  static inline Static<Color> color{Color::white()};
  static inline Static<int> depth{0};
  static inline Static<bool> enabled{true};

  static void Label(const Rect& position, std::string_view text);
  static void Box(const Rect& position, std::string_view text);
  static void DrawTexture(const Rect& position, const Sprite& image);
  static bool Button(const Rect& position, std::string_view text);
  static bool RepeatButton(const Rect& position, std::string_view text);

  // The current world's calls of its latest frame (see GuiRecorder).
  static std::span<const GuiDrawCall> calls();
  // The pointer in GUI pixels (y down).
  static Vector2 pointerPosition();
};

}  // namespace eng
