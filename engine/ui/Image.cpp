/*
 * Image class info and the fill setter.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace eng {

const ClassInfo& Image::StaticClass() {
  static const ClassInfo info("Image", {Op("setFillAmount", &Image::setFillAmount)}, &Component::StaticClass());
  return info;
}

// NaN is replaced before the clamp, because it compares false with both limits.
void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

}  // namespace eng
