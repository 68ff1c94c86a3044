#pragma once
// Draws the crosshair in every GUI pass, in the rectangle with left edge
// screen width / 2 - picture width / 2, top edge screen height / 2 - picture
// height (integer halves, in pixels) and both sides screen height / 15.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Indicator : public eng::Component {
  ENG_COMPONENT(Indicator)
 public:
  // Scene-editor field.
  eng::Sprite Crosshair;

  void OnGUI() override;
};
