/*
 * Holds a clamped value and reports its changes.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

const ClassInfo& Scrollbar::StaticClass() {
  static const ClassInfo info("Scrollbar", {Op("setValue", &Scrollbar::setValue)}, &Component::StaticClass());
  return info;
}

void Scrollbar::setValue(float v) {
  v = std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
  if (v == value_) return;
  // Stored before the listeners run, so they read the new value, and writing it again from a
  // listener ends at the equality test.
  value_ = v;
  onValueChanged.Invoke(this, "onValueChanged", v);
}

}  // namespace eng
