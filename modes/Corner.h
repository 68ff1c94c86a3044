#pragma once
// Corner zone: the entry of an object tagged "Player" opens the corner
// (AtCorner = true). The turn point behind it closes it again.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class Corner : public eng::Component {
  ENG_COMPONENT(Corner)
 public:
  // The corner is open; reset when the controller starts.
  static inline eng::Static<bool> AtCorner{false};

  void OnTriggerEnter(eng::Collider& other) override;
};
