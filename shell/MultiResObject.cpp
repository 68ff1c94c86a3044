/*
 * Adapts one object to the screen's shape, once, at scene start. A background is stretched over
 * the camera's view and skips the rest; other objects have their x scale and x position corrected
 * by one factor, each under its own switch.
 */
#include "shell/MultiResObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"

ENG_NO_OPERATIONS(MultiResObject, eng::Component)

float MultiResObject::Factor(int defaultWidth, int defaultHeight, int width, int height) {
  // The casts come before the division, since 480 / 800 in integers would be 0. A screen of 800 x
  // 480 gives 1, and 1920 x 1080 gives 0.6 * 1920 / 1080, about 1.07.
  return static_cast<float>(defaultHeight) / static_cast<float>(defaultWidth) * static_cast<float>(width) /
         static_cast<float>(height);
}

void MultiResObject::Start() {
  if (!camera) camera = eng::Camera::main();
  if (isBackground) {
    fitSprite();
    return;
  }
  const float f = Factor(DefaultScreenWidth, DefaultScreenHeight, eng::Screen::width(), eng::Screen::height());
  eng::Transform& t = transform();
  if (MultiresScale) {
    const eng::Vector3 s = t.localScale();
    t.setLocalScale({s.x * f, s.y, 0.0f});
  }
  if (MultiresPosition) {
    const eng::Vector3 p = t.localPosition();
    t.setLocalPosition({p.x * f, p.y, 0.0f});
  }
}

void MultiResObject::fitSprite() {
  if (!GetComponent<eng::SpriteRenderer>()) return;
  // Both sizes are divisors below.
  if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) return;
  eng::Transform& t = transform();
  t.setLocalScale({1.0f, 1.0f, 1.0f});
  const eng::Camera& cam = eng::Require(camera.get(), "no camera to fit the background to");
  // The orthographic size is half the view's height: size 5 on 800 x 480 gives a view 10 high and
  // about 16.7 wide, so a sprite 5 high gets y scale 2.
  const float worldHeight = 2.0f * cam.orthographicSize;
  const float worldWidth = worldHeight / static_cast<float>(eng::Screen::height()) * static_cast<float>(eng::Screen::width());
  t.setLocalScale({worldWidth / spriteSize.x, worldHeight / spriteSize.y, 0.0f});
}
