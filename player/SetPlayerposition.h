#pragma once
// Every frame its object sits at (0.6, 0.45, -9.3) in its parent's space,
// unturned.
#include "engine/core/Component.h"

class SetPlayerposition : public eng::Component {
  ENG_COMPONENT(SetPlayerposition)
 public:
  void Update() override;
};
