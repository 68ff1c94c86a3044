/*
 * Holds two program-wide counters; each Start zeroes Coins for the new scene and leaves Dolar as
 * it was.
 */
#pragma once
// Counters of the shooting mode.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class GameController : public eng::Component {
  ENG_COMPONENT(GameController)
 public:
  static inline eng::Static<int> Coins{0};
  static inline eng::Static<int> Dolar{0};
  void Start() override { Coins = 0; }
};
