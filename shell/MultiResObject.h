#pragma once
// Fits an object to the real screen when its scene starts. Laid out for a
// DefaultScreenWidth x DefaultScreenHeight screen, the object's local x
// scale and x position are multiplied by
//   f = DefaultScreenHeight / DefaultScreenWidth * screen width / height
// (in floating point) and their z set to 0. A background instead has its
// sprite stretched over the orthographic view of `camera`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

class MultiResObject : public eng::Component {
  ENG_COMPONENT(MultiResObject)
 public:
  bool MultiresPosition = true;
  bool MultiresScale = true;
  eng::Ref<eng::Camera> camera;  // the main camera when empty
  int DefaultScreenWidth = 800;
  int DefaultScreenHeight = 480;
  bool isBackground = false;
  // The sprite's bounds at scale 1 (the engine's sprites carry no size).
  // A background with an empty size is left alone.
  eng::Vector2 spriteSize;

  void Start() override;

  // The factor for a screen of `width` x `height` pixels.
  static float Factor(int defaultWidth, int defaultHeight, int width, int height);

 private:
  void fitSprite();
};
