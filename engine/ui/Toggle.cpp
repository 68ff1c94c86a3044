/*
 * Flips and reports an on/off state, with player clicks going through the same setter as code.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

const ClassInfo& Toggle::StaticClass() {
  static const ClassInfo info("Toggle", {Op("setIsOn", &Toggle::setIsOn)}, &Component::StaticClass());
  return info;
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.Invoke(this, "onValueChanged", on);
}

bool Toggle::Press() {
  // Only clicks are checked for interactability; setIsOn called directly also changes a blocked
  // toggle.
  if (!CanInteract(*this, interactable)) return false;
  gameObject().world().trace().Add("press", name());
  setIsOn(!isOn_);
  return true;
}

}  // namespace eng
