#pragma once
// Spins a coin model about its own up axis by `speed` x scaled dt degrees
// every frame.
#include "engine/core/Component.h"

class CoinRotation : public eng::Component {
  ENG_COMPONENT(CoinRotation)
 public:
  // Degrees per second.
  float speed = 0;

  void Update() override;
};
