#pragma once
// Light stand-in: switchable state only.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

class Light : public Component {
  ENG_COMPONENT(Light)

 public:
  float intensity = 1.0f;
  Color color = Color::white();
  float range = 10.0f;
};

}  // namespace eng
