#pragma once
// UI image stand-in: what it would show.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace eng {

class Image : public Component {
  ENG_COMPONENT(Image)

 public:
  Sprite sprite;
  Color color = Color::white();
  bool raycastTarget = true;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; NaN reads as 0.
  void setFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace eng
