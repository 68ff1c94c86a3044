#pragma once
// The countdown ring of a timed power-up (the jetpack, the shoes, the score
// multipliers, the magnet); its `time` is that power-up's duration. The ring
// itself is CountdownRing.
#include "modes/CountdownRing.h"

class magnetbar : public CountdownRing {
  ENG_COMPONENT_NO_OPS(magnetbar, CountdownRing)
};
