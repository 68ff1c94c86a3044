/*
 * Turns immediate-mode calls into entries of the current world's GuiRecorder, stamped with the GUI
 * state in force. Buttons record first and decide their hit afterwards, so a missed or disabled
 * button still appears in the list.
 */
#include "engine/gui/GUI.h"

#include "engine/core/World.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/platform/Platform.h"

namespace eng {

namespace {

// The returned reference points into the recorder's storage, so fill it in before recording
// anything else.
GuiDrawCall& Record(std::string_view kind, const Rect& rect, std::string_view text) {
  GuiDrawCall& c = World::Get().System<GuiRecorder>().Record(kind, rect, text);
  c.color = GUI::color;
  c.depth = GUI::depth;
  c.matrix = GUI::matrix;
  return c;
}

// A matrix that cannot be inverted counts as a miss.
bool PointerInside(const Rect& rect) {
  Vector2 local;
  return GUI::matrix.get().Unapply(GUI::pointerPosition(), local) && rect.Contains(local);
}

}  // namespace

Vector2 GUI::pointerPosition() {
  const Vector3 p = World::Get().input().mousePosition();
  // Input has y up and GUI has y down: on a 600 pixel high screen, input y 100 becomes 500.
  return {p.x, static_cast<float>(Screen::height()) - p.y};
}

void GUI::Label(const Rect& position, std::string_view text) { Record("Label", position, text); }

void GUI::Label(const Rect& position, std::string_view text, const GUIStyle& style) {
  Record("Label", position, text).style = style;
}

void GUI::Box(const Rect& position, std::string_view text) { Record("Box", position, text); }
void GUI::Box(const Rect& position, std::string_view text, const GUIStyle& style) {
  Record("Box", position, text).style = style;
}

// The right operand applies first, so the new turn acts on the result of the existing matrix.
void GUI::RotateAroundPivot(float degrees, Vector2 pivot) { matrix = GuiMatrix::Rotation(degrees, pivot) * matrix.get(); }

void GUI::DrawTexture(const Rect& position, const Sprite& image) { Record("DrawTexture", position, image.name); }

bool GUI::Button(const Rect& position, std::string_view text) {
  GuiDrawCall& c = Record("Button", position, text);
  World& w = World::Get();
  // TakeClick must stay last: it uses up the frame's press, which a button that is disabled or not
  // under the pointer must leave for others.
  c.hit = enabled && w.input().pointerDownThisFrame() && PointerInside(position) &&
          w.System<GuiRecorder>().TakeClick();
  return c.hit;
}

bool GUI::RepeatButton(const Rect& position, std::string_view text) {
  GuiDrawCall& c = Record("RepeatButton", position, text);
  c.hit = enabled && World::Get().input().GetMouseButton(0) && PointerInside(position);
  return c.hit;
}

std::span<const GuiDrawCall> GUI::calls() {
  // Uses Current rather than Get, so that having no world reads as an empty list.
  World* w = World::Current();
  if (!w) return {};
  if (GuiRecorder* r = w->FindSystem<GuiRecorder>()) return r->calls();
  return {};
}

}  // namespace eng
