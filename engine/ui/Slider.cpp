/*
 * Clamps, optionally rounds, then stores and reports a slider value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace eng {

const ClassInfo& Slider::StaticClass() {
  static const ClassInfo info("Slider", {Op("setValue", &Slider::setValue)}, &Component::StaticClass());
  return info;
}

void Slider::setValue(float v) {
  if (std::isnan(v)) v = minValue;
  v = Mathf::Clamp(v, minValue, maxValue);
  if (wholeNumbers) v = std::round(v);
  // Compared after rounding: with whole numbers and limits 0 to 10, going from 3.6 to 3.7 stays at
  // 4 and calls no listener.
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(this, "onValueChanged", v);
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value_); }

}  // namespace eng
