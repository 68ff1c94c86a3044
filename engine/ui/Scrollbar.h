#pragma once
// UI scrollbar: a value in 0..1. Changing it calls onValueChanged.
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Scrollbar : public Component {
  ENG_COMPONENT(Scrollbar)

 public:
  float size = 0.2f;  // handle length as a fraction of the bar
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to 0..1 (NaN reads as 0); listeners hear only real changes.
  void setValue(float v);

 private:
  float value_ = 0.0f;
};

}  // namespace eng
