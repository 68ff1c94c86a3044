/*
 * Delivers player clicks, either to a known button or to a control found by object name.
 */
#include "engine/ui/Button.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

namespace eng {

ENG_NO_OPERATIONS(Button, Component)

bool Button::IsInteractable() const { return CanInteract(*this, interactable); }

bool Button::Press() {
  if (!IsInteractable()) return false;
  gameObject().world().trace().Add("press", name());
  // The press is traced before the listeners run, so it precedes whatever they trace.
  onClick.Invoke(this, "onClick");
  return true;
}

bool PressButton(World& world, std::string_view objectName) {
  GameObject* o = world.Find(objectName);
  if (!o) return false;
  // A Button settles the result: if it refuses the press, a Toggle beside it is not tried.
  if (Button* b = o->GetComponent<Button>()) return b->Press();
  if (Toggle* t = o->GetComponent<Toggle>()) return t->Press();
  return false;
}

}  // namespace eng
