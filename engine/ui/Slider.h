#pragma once
// UI slider: a value between minValue and maxValue. Changing it calls
// onValueChanged. Moving the limits does not re-clamp until the next write.
#include "engine/core/Component.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Slider : public Component {
  ENG_COMPONENT(Slider)

 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the limits (rounded with wholeNumbers); NaN reads as minValue.
  void setValue(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t) { setValue(Mathf::Lerp(minValue, maxValue, t)); }

 private:
  float value_ = 0.0f;
};

}  // namespace eng
