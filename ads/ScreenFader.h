#pragma once
// Fades the picture of its own object (sprite renderer first, else UI image)
// out to transparent or in to opaque white, in unscaled time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

class ScreenFader : public eng::Component {
  ENG_COMPONENT(ScreenFader)
 public:
  float fadeSpeed = 1.5f;
  eng::Ref<eng::SpriteRenderer> sr;
  eng::Ref<eng::Image> FadeImg;
  bool DoFade = false;
  bool UnDoFade = false;

  void Start() override;
  void Update() override;
  void FadeToBlack(float speed);
  void FadeToClear(float speed);
};
