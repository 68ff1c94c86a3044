#pragma once
// 2D sprite drawer stand-in: keeps what would be drawn.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Component {
  ENG_COMPONENT(SpriteRenderer)

 public:
  Sprite sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
};

}  // namespace eng
