#pragma once
// Score, coin and key store of the dog run and race.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class CoinsUpdate : public eng::Component {
  ENG_COMPONENT(CoinsUpdate)
 public:
  // In-memory coin balance; the default whenever "TotalCoins" is read.
  static inline eng::Static<int> Totallcoins{0};

  // A missing "TotalCoins" is created with 0.
  void Start() override;
};
