#pragma once
// UI on/off switch. Changing isOn calls onValueChanged with the new value.
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle : public Component {
  ENG_COMPONENT(Toggle)

 public:
  bool interactable = true;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Calls the listeners when the value changes.
  void setIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  // A click from the player: flips isOn when live and interactable.
  bool Press();

 private:
  bool isOn_ = true;
};

}  // namespace eng
