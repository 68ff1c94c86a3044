#pragma once
// Late in every frame: while the first touch moves on the left half of the
// screen, logs "tap screnn left". It has no other effect.
#include "engine/core/Component.h"

class Hovermouse : public eng::Component {
  ENG_COMPONENT(Hovermouse)
 public:
  void LateUpdate() override;
};
