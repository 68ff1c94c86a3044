#pragma once
// 2D sprite drawer stand-in: keeps what would be drawn.
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Renderer {
  ENG_COMPONENT(SpriteRenderer)

 public:
  Sprite sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
};

}  // namespace eng
