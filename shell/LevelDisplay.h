#pragma once
// Shows the level-number picture "levels/<build index - 1>" from the app's
// resources in its object's sprite renderer.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class LevelDisplay : public eng::Component {
  ENG_COMPONENT(LevelDisplay)
 public:
  eng::Sprite spr;

  void Start() override;
  // Destroys this object one second later.
  void Dell();
};
