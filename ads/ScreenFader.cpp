/*
 * Moves the picture's colour part of the way to its target on each Update, so a fade starts fast
 * and slows towards its end. FadeToBlack leads to transparent and FadeToClear to opaque white;
 * Start selects the latter.
 */
#include "ads/ScreenFader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

ENG_NO_OPERATIONS(ScreenFader, eng::Component)

void ScreenFader::Start() {
  if (auto* image = gameObject().GetComponent<eng::Image>())
    FadeImg = image;
  else if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>())
    sr = sprite;
  DoFade = false;
  UnDoFade = true;
}

void ScreenFader::Update() {
  if (!DoFade && !UnDoFade) return;
  // At fadeSpeed 1.5 a 0.02 s frame covers 0.03 of the remaining distance; the clamp keeps a long
  // frame from overshooting the target.
  const float step = std::clamp(fadeSpeed * eng::Time::unscaledDeltaTime(), 0.0f, 1.0f);
  const eng::Color target = DoFade ? eng::Color::clear() : eng::Color::white();
  eng::Color& color = sr ? sr->color : FadeImg->color;
  color = eng::Color::Lerp(color, target, step);
}

void ScreenFader::FadeToBlack(float speed) {
  fadeSpeed = speed;
  DoFade = true;
  UnDoFade = false;
}

void ScreenFader::FadeToClear(float speed) {
  fadeSpeed = speed;
  DoFade = false;
  UnDoFade = true;
}
