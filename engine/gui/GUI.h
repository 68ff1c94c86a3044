#pragma once
// Immediate-mode GUI for OnGUI(). Nothing is drawn: each call is recorded
// (GUI::calls()) with the current GUI::color, GUI::depth and GUI::matrix, and
// the text style it was given. GUI rects are in pixels with y down from the
// top of the screen.
//
// GUI::matrix transforms what is drawn; RotateAroundPivot turns it about a
// point. Like GUI::color it stays as set until game code sets it back (save
// it before rotating, restore it after). Buttons are hit-tested through it:
// the pointer is mapped back into the rect's own coordinates.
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
#include "engine/gui/GuiMatrix.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace eng {

struct GUI {
  static inline Static<Color> color{Color::white()};
  static inline Static<int> depth{0};
  static inline Static<bool> enabled{true};
  static inline Static<GuiMatrix> matrix{GuiMatrix::identity()};

  static void Label(const Rect& position, std::string_view text);
  static void Label(const Rect& position, std::string_view text, const GUIStyle& style);
  static void Box(const Rect& position, std::string_view text);
  static void Box(const Rect& position, std::string_view text, const GUIStyle& style);
  // Turns GUI::matrix by degrees (clockwise on screen) about a point in GUI pixels.
  static void RotateAroundPivot(float degrees, Vector2 pivot);
  static void DrawTexture(const Rect& position, const Sprite& image);
  static bool Button(const Rect& position, std::string_view text);
  static bool RepeatButton(const Rect& position, std::string_view text);

  // The current world's calls of its latest frame (see GuiRecorder).
  static std::span<const GuiDrawCall> calls();
  // The pointer in GUI pixels (y down).
  static Vector2 pointerPosition();
};

}  // namespace eng
